"""House style of Pelmora's generated art and the SVG plumbing every generator shares.

Flat vector cartoon: rounded shapes, soft linear and radial gradients, a warm pastel
palette with saturated accents, and one outline colour and width for everything.
Art is written as SVG and rasterised once per sheet with rsvg-convert, so the PNG bytes
depend only on the SVG text (no timestamps, fixed ordering, fixed number formatting).
"""

import json
import os
import subprocess

OUTLINE = "#5a3a4a"          # a warm plum reads softer than black on pastel fills
OUTLINE_WIDTH = 4.0          # in pixels of the sprite as it is shown on the 1080 x 1920 canvas

PALETTE = {
    # pastels
    "pink": "#ffc2d6", "peach": "#ffd3b0", "cream": "#fff1cf", "mint": "#c4f0d8",
    "sky": "#c2e3ff", "lilac": "#dccbff", "lemon": "#fff3a0", "coral": "#ffb3a3",
    # saturated accents
    "magenta": "#ff3d8b", "tangerine": "#ff8a1f", "sunflower": "#ffc928", "grass": "#3cc46a",
    "ocean": "#2e8bff", "violet": "#8a4dff", "cherry": "#e8283c", "teal": "#1fb8b0",
    # neutrals
    "white": "#ffffff", "snow": "#fbf7f4", "silver": "#cfd3dc", "gold": "#ffcf3f",
    "brown": "#8a5a3c", "night": "#3b3357",
}

# Colour sets for catalogue variants: a base, a darker shade and a light trim.
VARIANTS = [
    ("pink", "#ff8fb8", "#d9507f", "#ffe3ee"),
    ("sky", "#7cc4ff", "#3d86d6", "#e2f2ff"),
    ("mint", "#7fe0ad", "#2fa56a", "#e0fbeb"),
    ("lilac", "#b99bff", "#7a55d6", "#efe7ff"),
    ("lemon", "#ffe066", "#d9a81e", "#fff8d6"),
    ("coral", "#ff9a7a", "#e05a3a", "#ffe6dc"),
    ("teal", "#5fd6cf", "#21918b", "#dcfaf8"),
    ("cherry", "#ff5c6c", "#b8203a", "#ffe0e4"),
    ("violet", "#9c6bff", "#5a2fc2", "#ece2ff"),
    ("orange", "#ffac4d", "#d9741a", "#fff0dc"),
]

PATTERNS = ["plain", "dots", "stripes", "hearts", "stars", "checks", "flowers", "zigzag"]


def number(value):
    """Fixed formatting keeps the SVG text, and so the PNG, identical run to run."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points(pairs):
    return " ".join(f"{number(x)},{number(y)}" for x, y in pairs)


def mix(colour_a, colour_b, amount):
    """Blend two #rrggbb colours; amount 0 gives a, 1 gives b."""
    a = [int(colour_a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(colour_b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def lighter(colour, amount=0.35):
    return mix(colour, "#ffffff", amount)


def darker(colour, amount=0.25):
    return mix(colour, "#000000", amount)


class Svg:
    """One SVG document; defs get unique, counter-based ids so output is deterministic."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.definitions = []
        self.body = []
        self.counter = 0

    def identifier(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def add(self, *elements):
        self.body.extend(elements)

    # Gradients use objectBoundingBox percentages: readers that take unit-less
    # gradient coordinates as pixels would otherwise draw them wrongly.
    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        name = self.identifier("l")
        self.definitions.append(
            f'<linearGradient id="{name}" x1="{number(x1)}%" y1="{number(y1)}%" '
            f'x2="{number(x2)}%" y2="{number(y2)}%">{self._stops(stops)}</linearGradient>')
        return f"url(#{name})"

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        name = self.identifier("r")
        focus = f' fx="{number(fx)}%" fy="{number(fy)}%"' if fx is not None else ""
        self.definitions.append(
            f'<radialGradient id="{name}" cx="{number(cx)}%" cy="{number(cy)}%" r="{number(r)}%"{focus}>'
            f'{self._stops(stops)}</radialGradient>')
        return f"url(#{name})"

    def pattern(self, size, content):
        """A repeating tile in user space (for dots, stripes and other fabric prints)."""
        name = self.identifier("p")
        self.definitions.append(
            f'<pattern id="{name}" patternUnits="userSpaceOnUse" width="{number(size)}" '
            f'height="{number(size)}">{content}</pattern>')
        return f"url(#{name})"

    def blur(self, deviation, width, height):
        """A Gaussian blur whose region is the whole picture, so a soft edge is never cut off
        at the blurred shape's own bounding box."""
        name = self.identifier("b")
        self.definitions.append(
            f'<filter id="{name}" filterUnits="userSpaceOnUse" x="0" y="0" width="{number(width)}" '
            f'height="{number(height)}"><feGaussianBlur stdDeviation="{number(deviation)}"/></filter>')
        return f"url(#{name})"

    def clip(self, content):
        name = self.identifier("c")
        self.definitions.append(f'<clipPath id="{name}">{content}</clipPath>')
        return f"url(#{name})"

    @staticmethod
    def _stops(stops):
        parts = []
        for index, stop in enumerate(stops):
            if isinstance(stop, str):
                offset = 0 if len(stops) == 1 else 100 * index / (len(stops) - 1)
                colour, opacity = stop, 1
            else:
                offset, colour = stop[0], stop[1]
                opacity = stop[2] if len(stop) > 2 else 1
            parts.append(f'<stop offset="{number(offset)}%" stop-color="{colour}" '
                         f'stop-opacity="{number(opacity)}"/>')
        return "".join(parts)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">'
                f'<defs>{"".join(self.definitions)}</defs>{"".join(self.body)}</svg>')


def stroke(width=None, colour=OUTLINE):
    return (f'stroke="{colour}" stroke-width="{number(OUTLINE_WIDTH if width is None else width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"')


def outlined(fill, width=None):
    return f'fill="{fill}" {stroke(width)}'


def rounded_rect(x, y, w, h, radius, fill, extra=""):
    return (f'<rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" '
            f'rx="{number(radius)}" ry="{number(radius)}" {outlined(fill)} {extra}/>')


def ellipse(cx, cy, rx, ry, fill, extra="", outline=True):
    style = outlined(fill) if outline else f'fill="{fill}"'
    return (f'<ellipse cx="{number(cx)}" cy="{number(cy)}" rx="{number(rx)}" ry="{number(ry)}" '
            f'{style} {extra}/>')


def circle(cx, cy, r, fill, extra="", outline=True):
    return ellipse(cx, cy, r, r, fill, extra, outline)


def path(d, fill, extra="", outline=True):
    style = outlined(fill) if outline else f'fill="{fill}"'
    return f'<path d="{d}" {style} {extra}/>'


def curve(d, colour=OUTLINE, width=None):
    """An open stroked path: lash lines, seams, folds."""
    return f'<path d="{d}" fill="none" {stroke(width, colour)}/>'


def polygon(pairs, fill, extra="", outline=True):
    style = outlined(fill) if outline else f'fill="{fill}"'
    return f'<polygon points="{points(pairs)}" {style} {extra}/>'


def line(x1, y1, x2, y2, colour=OUTLINE, width=None):
    return (f'<line x1="{number(x1)}" y1="{number(y1)}" x2="{number(x2)}" y2="{number(y2)}" '
            f'{stroke(width, colour)}/>')


def group(content, transform="", extra=""):
    attribute = f' transform="{transform}"' if transform else ""
    return f"<g{attribute} {extra}>{''.join(content) if isinstance(content, list) else content}</g>"


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    import math
    pairs = []
    for index in range(count * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.radians(rotation + index * 180 / count)
        pairs.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pairs


def heart_path(cx, cy, size):
    """A heart whose bounding box is about size x size, centred on (cx, cy)."""
    s = size / 2
    top = cy - s * 0.45
    return (f"M {number(cx)} {number(cy + s * 0.9)} "
            f"C {number(cx - s * 1.1)} {number(cy + s * 0.1)} {number(cx - s * 1.0)} {number(top - s * 0.55)} "
            f"{number(cx)} {number(top)} "
            f"C {number(cx + s * 1.0)} {number(top - s * 0.55)} {number(cx + s * 1.1)} {number(cy + s * 0.1)} "
            f"{number(cx)} {number(cy + s * 0.9)} Z")


def fabric(svg, pattern, base, shade, trim, scale=1.0):
    """Fill for clothing: a soft vertical gradient, or a print on the base colour."""
    gradient = svg.linear([lighter(base, 0.25), base, shade], 0, 0, 0, 100)
    if pattern == "plain":
        return gradient
    size = 28 * scale
    half = size / 2
    tiles = {
        "dots": f'<rect width="{number(size)}" height="{number(size)}" fill="{base}"/>'
                f'<circle cx="{number(half)}" cy="{number(half)}" r="{number(size * 0.2)}" fill="{trim}"/>',
        "stripes": f'<rect width="{number(size)}" height="{number(size)}" fill="{base}"/>'
                   f'<rect width="{number(half * 0.8)}" height="{number(size)}" fill="{trim}"/>',
        "hearts": f'<rect width="{number(size)}" height="{number(size)}" fill="{base}"/>'
                  f'<path d="{heart_path(half, half, size * 0.55)}" fill="{trim}"/>',
        "stars": f'<rect width="{number(size)}" height="{number(size)}" fill="{base}"/>'
                 f'<polygon points="{points(star_points(half, half, size * 0.34, size * 0.15))}" fill="{trim}"/>',
        "checks": f'<rect width="{number(size)}" height="{number(size)}" fill="{base}"/>'
                  f'<rect width="{number(half)}" height="{number(half)}" fill="{trim}"/>'
                  f'<rect x="{number(half)}" y="{number(half)}" width="{number(half)}" height="{number(half)}" fill="{trim}"/>',
        "flowers": f'<rect width="{number(size)}" height="{number(size)}" fill="{base}"/>'
                   + "".join(f'<circle cx="{number(half + size * 0.16 * dx)}" cy="{number(half + size * 0.16 * dy)}" '
                             f'r="{number(size * 0.12)}" fill="{trim}"/>'
                             for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                   + f'<circle cx="{number(half)}" cy="{number(half)}" r="{number(size * 0.09)}" fill="{shade}"/>',
        "zigzag": f'<rect width="{number(size)}" height="{number(size)}" fill="{base}"/>'
                  f'<polyline points="{points([(0, half), (half / 2, half * 0.5), (half, half), (half * 1.5, half * 0.5), (size, half)])}" '
                  f'fill="none" stroke="{trim}" stroke-width="{number(size * 0.14)}"/>',
    }
    return svg.pattern(size, tiles[pattern])


def shading_overlay(svg, shape, opacity=0.28):
    """A soft top-light over any filled shape: the same outline, white fading to clear."""
    gradient = svg.linear([(0, "#ffffff", opacity), (55, "#ffffff", 0), (100, "#000000", opacity * 0.5)], 0, 0, 0, 100)
    return shape.replace("/>", f' style="fill:{gradient};stroke:none"/>', 1)


# --- Rasterising and sheets -------------------------------------------------------------

def rasterise(svg_text, png_path):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    source = png_path[:-4] + ".svg.tmp"
    with open(source, "w", encoding="utf-8") as handle:
        handle.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "--format=png", "--output", png_path, source], check=True)
    finally:
        os.remove(source)


class Sheet:
    """Sprites laid out in a grid inside one SVG; each cell rectangle is a sprite rectangle.

    Every cell is a nested <svg> with its own viewBox, so a sprite is drawn in its own units
    (for instance face-canvas or screen units) and clipped to its cell. The json lists the
    sprites in the order they were added: the slicing order the catalogue counts in.
    """

    def __init__(self, cell_width, cell_height, columns, padding=2):
        self.cell_width = cell_width
        self.cell_height = cell_height
        self.columns = columns
        self.padding = padding
        self.cells = []

    def add(self, name, draw, view_box=None, pivot=(0.5, 0.5)):
        """draw(svg) returns the SVG text of the sprite in view_box units (x, y, w, h)."""
        self.cells.append((name, draw, view_box or (0, 0, self.cell_width, self.cell_height), pivot))

    def write(self, png_path):
        rows = (len(self.cells) + self.columns - 1) // self.columns
        columns = min(self.columns, len(self.cells))
        step_x = self.cell_width + self.padding
        step_y = self.cell_height + self.padding
        svg = Svg(columns * step_x - self.padding, rows * step_y - self.padding)
        sprites = []
        for position, (name, draw, view_box, pivot) in enumerate(self.cells):
            x = (position % self.columns) * step_x
            y = (position // self.columns) * step_y
            content = draw(svg)
            svg.add(f'<svg x="{x}" y="{y}" width="{self.cell_width}" height="{self.cell_height}" '
                    f'viewBox="{" ".join(number(v) for v in view_box)}" preserveAspectRatio="none">'
                    f'{content}</svg>')
            sprites.append({"name": name, "x": x, "y": y, "w": self.cell_width, "h": self.cell_height,
                            "pivot": list(pivot)})
        rasterise(svg.text(), png_path)
        write_json(png_path[:-4] + ".json", {"sprites": sprites})
        return sprites


def single(png_path, width, height, draw, view_box=None):
    """One image without a .json: the whole PNG is its only sprite."""
    svg = Svg(width, height)
    content = draw(svg)
    box = view_box or (0, 0, width, height)
    svg.add(f'<svg x="0" y="0" width="{width}" height="{height}" '
            f'viewBox="{" ".join(number(v) for v in box)}" preserveAspectRatio="none">{content}</svg>')
    rasterise(svg.text(), png_path)


def write_json(json_path, value):
    os.makedirs(os.path.dirname(json_path), exist_ok=True)
    with open(json_path, "w", encoding="utf-8") as handle:
        json.dump(value, handle, indent=1, sort_keys=False)
        handle.write("\n")


def write_text(text_path, text):
    os.makedirs(os.path.dirname(text_path), exist_ok=True)
    with open(text_path, "w", encoding="utf-8", newline="") as handle:
        handle.write(text)


def repository_root():
    return os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def assets_path(*parts):
    return os.path.join(repository_root(), "assets", *parts)
