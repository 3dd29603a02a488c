#!/usr/bin/python3
"""The web page's icons under web/icons/: the desktop icon at 192 and 512, and maskable copies
for phones' home screens, whose launcher cuts any shape out of the middle: the backdrop fills the
whole square and the artwork keeps inside the central circle every mask leaves (80 %).
"""
import importlib.util
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..")))
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..", "ui")))

from common.style import Svg, repository_root  # noqa: E402

# The desktop icon's generator, by its path: its module name is this file's own.
_spec = importlib.util.spec_from_file_location("desktop_icon", os.path.join(HERE, "..", "desktop", "generate.py"))
desktop = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(desktop)

SIZES = [192, 512]
ICONS = os.path.join(repository_root(), "web", "icons")
# The artwork spans about 400 of the 512 square; 0.74 brings it within the safe circle.
MASKABLE_SCALE = 0.74


def maskable_svg():
    size = desktop.SIZE
    svg = Svg(size, size)
    offset = size * (1 - MASKABLE_SCALE) / 2
    svg.add(f'<rect x="0" y="0" width="{size}" height="{size}" fill="{desktop.backdrop(svg)}"/>',
            f'<g transform="translate({offset:.1f} {offset:.1f}) scale({MASKABLE_SCALE})">',
            *desktop.artwork(), "</g>")
    return svg.text()


def main():
    with tempfile.TemporaryDirectory() as folder:
        for name, text in [("icon", desktop.icon_svg()), ("maskable", maskable_svg())]:
            source = os.path.join(folder, name + ".svg")
            with open(source, "w", encoding="utf-8") as file:
                file.write(text)
            for size in SIZES:
                desktop.rasterise(source, size, os.path.join(ICONS, f"{name}-{size}.png"))


if __name__ == "__main__":
    main()
