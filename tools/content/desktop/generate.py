#!/usr/bin/python3
"""The game's icon for desktops under desktop/icons/hicolor/: a scalable SVG and the PNG
sizes menus and docks ask for, drawn from the logo's lettering colours and crown. The game
also reads one size from its assets (UI/windowIcon.png) for its window's own icon.

The SVG is written self-contained (shapes only, no font), so it looks the same on every
desktop; the PNGs are that SVG rasterised.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..")))
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..", "ui")))

import icons  # noqa: E402
from common.style import OUTLINE, PALETTE, Svg, repository_root  # noqa: E402

ICON_NAME = "org.pelmora.Pelmora"
SIZE = 512
PNG_SIZES = [16, 32, 48, 64, 128, 256, 512]
ICONS = os.path.join(repository_root(), "desktop", "icons", "hicolor")
# Task bars and window switchers scale it down; 64 stays sharp at every size they use.
WINDOW_ICON = os.path.join(repository_root(), "assets", "UI", "windowIcon.png")
WINDOW_ICON_SIZE = 64


def backdrop(svg):
    return svg.linear([PALETTE["pink"], PALETTE["magenta"], PALETTE["violet"]], 0, 0, 100, 100)


def artwork():
    """The letter, its crown and the sparkles, on the 512 square, without the tile behind them."""
    # The logo's capital, drawn as one stroke so no font is needed: stem, then the bowl.
    letter = "M 196 404 V 150 H 282 A 78 78 0 0 1 282 306 H 196"
    stroke = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return [f'<path d="{letter}" {stroke} stroke="{OUTLINE}" stroke-width="96"/>',
            f'<path d="{letter}" {stroke} stroke="{PALETTE["white"]}" stroke-width="68"/>',
            # The crown sits tilted on the letter's top, as it does on the logo's first letter.
            '<g transform="translate(-84 34) rotate(-14 318 60)">' + icons.logo_crown() + "</g>",
            icons.sparkle(404, 112, 44), icons.sparkle(392, 400, 26), icons.heart(120, 420, 56)]


def icon_svg():
    svg = Svg(SIZE, SIZE)
    svg.add(f'<rect x="16" y="16" width="480" height="480" rx="104" fill="{backdrop(svg)}" stroke="{OUTLINE}" '
            'stroke-width="12"/>', *artwork())
    return svg.text()


def rasterise(svg_file, size, png):
    os.makedirs(os.path.dirname(png), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", f"--width={size}", f"--height={size}", "--output", png,
                    svg_file], check=True)


def main():
    scalable = os.path.join(ICONS, "scalable", "apps", ICON_NAME + ".svg")
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    with open(scalable, "w", encoding="utf-8") as file:
        file.write(icon_svg())
    outputs = [(os.path.join(ICONS, f"{size}x{size}", "apps", ICON_NAME + ".png"), size) for size in PNG_SIZES]
    for png, size in outputs + [(WINDOW_ICON, WINDOW_ICON_SIZE)]:
        rasterise(scalable, size, png)


if __name__ == "__main__":
    main()
