"""Small spa pictures placed on the face: pimples and their steamed twins, stray brow
hairs, cucumber slices, the bandage and the patch it pulls off, the hint and the brush tip."""
import math
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

from common.style import OUTLINE, PALETTE, circle, darker, ellipse, lighter, number, path, polygon, star_points  # noqa: E402

WHITE = PALETTE["white"]
PIMPLE = 64

# Base colour and head size per pimple; pimples are turned at random, so none has a top.
PIMPLE_KINDS = [("#e2475a", 9, 0), ("#d9364d", 6, 1), ("#ee6a6a", 11, 2), ("#cf3f5f", 7, 3)]


def pimple(svg, colour, head, lumps, steamed):
    """A red bump with a yellowish head; steamed, it turns soft pink and glistens."""
    if steamed:
        colour = lighter(colour, 0.45)
    halo = svg.radial([(0, colour, 0.9), (70, colour, 0.5), (100, colour, 0)], 50, 50, 50)
    bump = svg.radial([(0, lighter(colour, 0.3)), (100, darker(colour, 0.12))], 40, 38, 60)
    parts = [circle(32, 32, 30, halo, outline=False)]
    for k in range(lumps):
        angle = k * 2.1
        parts.append(circle(32 + 11 * math.cos(angle), 32 + 11 * math.sin(angle), 10, darker(colour, 0.05), 'opacity="0.8"', outline=False))
    # Steamed, the bump sinks and its hard rim goes soft: it looks ready to come away.
    parts.append(circle(32, 32, 13, bump, 'style="stroke-width:2;stroke:#d98a96"') if steamed
                 else circle(32, 32, 15, bump, 'style="stroke-width:2.5"'))
    if steamed:
        parts.append(circle(32, 32, head * 0.6, "#fff3e0", 'style="stroke-width:1.5;stroke:#e9a0a8"'))
        parts.append(circle(24, 24, 3, WHITE, outline=False) + circle(41, 27, 2, WHITE, outline=False)
                     + circle(35, 43, 2.5, WHITE, 'opacity="0.9"', outline=False))
    else:
        parts.append(circle(32, 32, head, "#fff0a8", 'style="stroke-width:2;stroke:#b8862c"'))
        parts.append(circle(30, 29, head * 0.3, WHITE, outline=False))
    return "".join(parts)


HAIR_WIDTH, HAIR_HEIGHT = 24, 56

# Bend of each stray hair (control point offset) and its length, so a row of them looks wild.
HAIR_SHAPES = [(10, 44), (-10, 40), (6, 36), (-12, 46), (14, 38), (-4, 44)]


def stray_hair(colour, bend, length):
    top = HAIR_HEIGHT - 4 - length
    d = f"M 12 {HAIR_HEIGHT - 4} Q {number(12 + bend)} {number(top + length / 2)} {number(12 + bend / 3)} {number(top)}"
    return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="4" stroke-linecap="round"/>')


def cucumber_slice(svg, size=200):
    c = size / 2
    rind = svg.radial([(80, "#3f9a3a"), (100, "#2c7a2c")], 50, 50, 50)
    flesh = svg.radial([(0, "#f2ffd8"), (70, "#c9f0a0"), (100, "#9ad86a")], 50, 50, 50)
    seeds = []
    for k in range(8):
        angle = k * math.pi / 4
        x, y = c + size * 0.2 * math.cos(angle), c + size * 0.2 * math.sin(angle)
        seeds.append(ellipse(x, y, size * 0.028, size * 0.05, "#fffbe8",
                             f'transform="rotate({number(math.degrees(angle) + 90)} {number(x)} {number(y)})" '
                             f'style="stroke:#b9d98a;stroke-width:1.5"'))
    return (circle(c, c, size * 0.47, rind, f'style="stroke-width:{number(size * 0.025)}"')
            + circle(c, c, size * 0.4, flesh, 'style="stroke:#7cc25a;stroke-width:3"')
            + circle(c, c, size * 0.1, "#e8fbc8", outline=False) + "".join(seeds)
            + ellipse(c - size * 0.16, c - size * 0.2, size * 0.12, size * 0.05, WHITE, 'opacity="0.55"', outline=False))


BANDAGE_WIDTH, BANDAGE_HEIGHT = 240, 96


def bandage_flat(svg):
    """A wax strip with a pad in the middle, lying flat as it comes out of its row."""
    strip = svg.linear([lighter(PALETTE["peach"], 0.3), PALETTE["peach"]])
    holes = "".join(circle(x, y, 2.5, darker(PALETTE["peach"], 0.25), outline=False)
                    for x in range(28, 212, 18) for y in (24, 72) if not 84 < x < 156)
    return (f'<rect x="6" y="14" width="228" height="68" rx="34" fill="{strip}" stroke="{OUTLINE}" stroke-width="4"/>'
            + f'<rect x="84" y="20" width="72" height="56" rx="10" fill="{PALETTE["snow"]}" stroke="{darker(PALETTE["peach"], 0.3)}" stroke-width="3"/>'
            + f'<path d="M 94 34 L 146 34 M 94 48 L 146 48 M 94 62 L 146 62" stroke="{PALETTE["pink"]}" stroke-width="4" stroke-linecap="round"/>'
            + holes)


def bandage_folded(svg):
    """The strip stuck on the skin, its right end lifted and curled, inviting a pull."""
    strip = svg.linear([lighter(PALETTE["peach"], 0.3), PALETTE["peach"]])
    underside = darker(PALETTE["peach"], 0.18)
    return (f'<rect x="8" y="30" width="204" height="56" rx="28" fill="{strip}" stroke="{OUTLINE}" stroke-width="4"/>'
            + f'<path d="M 182 30 C 206 18 222 10 234 6 C 238 28 230 52 208 72 C 214 52 206 36 182 30 Z" fill="{underside}" '
              f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            + f'<path d="M 36 46 L 170 46 M 36 70 L 170 70" stroke="{darker(PALETTE["peach"], 0.18)}" stroke-width="3" '
              f'stroke-dasharray="3 9" stroke-linecap="round"/>')


def little_hair(colour, x, y, lean, lift, bend):
    """One short hair standing up from (x, y), leaning by `lean` at its top."""
    return (f'<path d="M {number(x)} {number(y)} q {number(lean)} {number(-lift / 2)} {number(lean * bend)} {number(-lift)}" '
            f'fill="none" stroke="{colour}" stroke-width="3" stroke-linecap="round"/>')


def bandage_hairs(colour):
    """The hairs the strip pulled off, lying across its pad and sticky ends; drawn over the flat
    strip, in the same box, once the strip has come off her lip."""
    return "".join(little_hair(colour, 30 + k * 12.5, 57 + 14 * math.sin(k * 1.9), 9 * math.sin(k * 2.7), 18, 1.4)
                   for k in range(15))


PATCH_WIDTH, PATCH_HEIGHT = 160, 72


def fuzz_patch(colour):
    """A fuzzy patch of little hairs on the upper lip, the bandage's target."""
    hairs = "".join(little_hair(colour, 14 + k * 8, 58, 5 * math.sin(k * 2.3), 16 + 10 * math.sin(k * 1.7), 1.6)
                    for k in range(17))
    return ellipse(80, 46, 72, 22, colour, 'opacity="0.2"', outline=False) + hairs


def hint(svg, size=160):
    """A pulsing golden ring with a finger-tap dot: 'press here'."""
    c = size / 2
    glow = svg.radial([(0, PALETTE["lemon"], 0.9), (60, PALETTE["sunflower"], 0.45), (100, PALETTE["sunflower"], 0)], 50, 50, 50)
    return (circle(c, c, c - 2, glow, outline=False)
            + f'<circle cx="{c}" cy="{c}" r="{number(c * 0.62)}" fill="none" stroke="{OUTLINE}" stroke-width="12"/>'
            + f'<circle cx="{c}" cy="{c}" r="{number(c * 0.62)}" fill="none" stroke="{WHITE}" stroke-width="6"/>'
            + f'<circle cx="{c}" cy="{c}" r="{number(c * 0.62)}" fill="none" stroke="{PALETTE["sunflower"]}" stroke-width="6" stroke-dasharray="14 10"/>'
            + circle(c, c, c * 0.24, PALETTE["magenta"], 'style="stroke-width:4"')
            + "".join(polygon(star_points(c + c * 0.85 * math.cos(a), c + c * 0.85 * math.sin(a), 9, 3, 4), WHITE, outline=False)
                      for a in (math.radians(-45), math.radians(135))))


def brush_tip(svg, size=64):
    """A dab of clay glowing at the bristles' end while the brush paints."""
    c = size / 2
    glow = svg.radial([(0, WHITE, 0.95), (45, "#b8e6a0", 0.85), (100, "#8fd07a", 0)], 50, 50, 50)
    return circle(c, c, c - 1, glow, outline=False) + circle(c, c, c * 0.3, "#8fd07a", 'style="stroke-width:2.5"')


def bubble_icon(x, y, radius):
    return (circle(x, y, radius, WHITE, f'style="stroke:{PALETTE["ocean"]};stroke-width:3"')
            + circle(x - radius * 0.35, y - radius * 0.35, radius * 0.3, PALETTE["sky"], outline=False))


def drop_icon(x, y, size):
    return (f'<path d="M {number(x)} {number(y - size * 1.4)} Q {number(x + size)} {number(y)} {number(x)} {number(y + size * 0.8)} '
            f'Q {number(x - size)} {number(y)} {number(x)} {number(y - size * 1.4)} Z" fill="{PALETTE["sky"]}" '
            f'stroke="{PALETTE["ocean"]}" stroke-width="3"/>')
