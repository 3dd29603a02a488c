"""A sheet of sprites of different sizes (buttons next to pop-up frames next to icons),
packed row by row into one SVG. Extends the house grid sheet with per-sprite sizes and
nine-slice borders; rasterising and number formatting are the house style's own.
"""
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

from common import style  # noqa: E402


class PackedSheet:
    def __init__(self, max_width=2048, padding=4):
        self.max_width = max_width
        self.padding = padding
        self.cells = []

    def add(self, name, width, height, draw, view_box=None, pivot=(0.5, 0.5), border=None):
        """draw(svg) returns the sprite's SVG text in view_box units (default: its pixels).
        border is [left, bottom, right, top] in pixels for nine-slice frames."""
        if any(cell["name"] == name for cell in self.cells):
            raise ValueError(f"sprite name used twice: {name}")
        if width + 2 * self.padding > self.max_width:
            raise ValueError(f"sprite {name} is wider than the sheet")
        self.cells.append({"name": name, "w": width, "h": height, "draw": draw,
                           "view_box": view_box or (0, 0, width, height), "pivot": pivot, "border": border})

    def _pack(self):
        x = y = self.padding
        row_height = width_used = 0
        for cell in self.cells:
            if x + cell["w"] + self.padding > self.max_width:
                x = self.padding
                y += row_height + self.padding
                row_height = 0
            cell["x"], cell["y"] = x, y
            x += cell["w"] + self.padding
            row_height = max(row_height, cell["h"])
            width_used = max(width_used, x)
        return width_used, y + row_height + self.padding

    def write(self, png_path):
        width, height = self._pack()
        svg = style.Svg(width, height)
        sprites = []
        for cell in self.cells:
            box = " ".join(style.number(value) for value in cell["view_box"])
            svg.add(f'<svg x="{cell["x"]}" y="{cell["y"]}" width="{cell["w"]}" height="{cell["h"]}" '
                    f'viewBox="{box}" preserveAspectRatio="none" overflow="hidden">{cell["draw"](svg)}</svg>')
            sprite = {"name": cell["name"], "x": cell["x"], "y": cell["y"], "w": cell["w"], "h": cell["h"],
                      "pivot": list(cell["pivot"])}
            if cell["border"] is not None:
                sprite["border"] = list(cell["border"])
            sprites.append(sprite)
        style.rasterise(svg.text(), png_path)
        style.write_json(png_path[:-4] + ".json", {"sprites": sprites})
        return sprites
