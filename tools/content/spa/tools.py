"""Pictures of the eleven spa tools, each 256 x 256. The tools that cast rays reach
toward the upper left with a clear working end (the tip), so the finger that holds the
handle never hides it. TIPS gives each tip in image pixels (top-left origin)."""
import math
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

from common.style import (OUTLINE, PALETTE, circle, darker, ellipse, heart_path, lighter, number,  # noqa: E402
                          path, polygon, rounded_rect, star_points)

import sprites  # noqa: E402

SIZE = 256
WHITE = PALETTE["white"]
METAL = ["#ffffff", "#dfe4ec", "#a9b2c2"]


def sparkle(x, y, size, fill=WHITE):
    return polygon(star_points(x, y, size, size * 0.3, 4), fill, 'style="stroke-width:2"')


def along(angle_degrees, content, cx=SIZE / 2, cy=SIZE / 2):
    return f'<g transform="rotate({number(angle_degrees)} {number(cx)} {number(cy)})">{content}</g>'


def sponge(svg):
    body = svg.linear([lighter(PALETTE["sunflower"], 0.45), PALETTE["sunflower"], darker(PALETTE["sunflower"], 0.1)], 0, 0, 0, 100)
    pores = "".join(ellipse(x, y, rx, rx * 0.7, darker(PALETTE["sunflower"], 0.22), outline=False)
                    for x, y, rx in ((78, 110, 9), (118, 96, 6), (160, 116, 10), (98, 148, 7), (146, 160, 8),
                                     (188, 150, 6), (66, 160, 5), (128, 128, 5), (176, 94, 5)))
    bubbles = "".join(sprites.bubble_icon(x, y, r) for x, y, r in ((200, 62, 18), (226, 98, 11), (172, 44, 9), (58, 64, 12)))
    return (rounded_rect(36, 72, 184, 130, 40, body, 'style="stroke-width:6"')
            + rounded_rect(36, 170, 184, 32, 16, PALETTE["grass"], 'style="stroke-width:6"')
            + pores + bubbles)


def shower(svg):
    head = svg.radial(METAL, 40, 35, 70)
    handle = svg.linear(METAL, 0, 0, 100, 0)
    holes = "".join(circle(110 + r * math.cos(a), 110 + r * math.sin(a), 5, "#5aa8e0", 'style="stroke-width:2"')
                    for r, count in ((0, 1), (22, 6), (42, 12)) for a in [k * 2 * math.pi / count for k in range(count)])
    drops = "".join(sprites.drop_icon(x, y, s) for x, y, s in ((40, 200, 12), (70, 226, 10), (24, 150, 9), (96, 236, 8)))
    return (along(-45, rounded_rect(90, 150, 40, 96, 18, handle, 'style="stroke-width:6"'), 110, 110)
            + circle(110, 110, 66, PALETTE["ocean"], 'style="stroke-width:6"')
            + circle(110, 110, 54, head, 'style="stroke-width:4"')
            + holes + drops)


def towel(svg):
    cloth = svg.linear([lighter(PALETTE["pink"], 0.3), PALETTE["pink"], darker(PALETTE["pink"], 0.08)], 0, 0, 0, 100)
    stripe = PALETTE["magenta"]
    return (rounded_rect(30, 150, 196, 70, 22, cloth, 'style="stroke-width:6"')
            + rounded_rect(30, 100, 196, 70, 22, lighter(PALETTE["pink"], 0.15), 'style="stroke-width:6"')
            + rounded_rect(30, 50, 196, 70, 22, cloth, 'style="stroke-width:6"')
            + "".join(f'<rect x="{x}" y="{y}" width="14" height="62" fill="{stripe}" opacity="0.85"/>'
                      for x in (58, 198) for y in (54, 154))
            + "".join(f'<path d="M 40 {y} L 216 {y}" stroke="{WHITE}" stroke-width="3" stroke-dasharray="2 8" stroke-linecap="round"/>'
                      for y in (66, 116, 166, 204)))


def steam(svg):
    """A little steaming kettle: its spout points to the upper left and puffs from there."""
    body = svg.radial([WHITE, PALETTE["mint"], darker(PALETTE["mint"], 0.2)], 40, 35, 70)
    puffs = "".join(circle(x, y, r, WHITE, f'opacity="0.95" style="stroke:{PALETTE["sky"]};stroke-width:3"')
                    for x, y, r in ((50, 56, 17), (32, 36, 16), (60, 30, 12), (20, 62, 10)))
    return (f'<path d="M 118 100 C 118 52 206 52 206 100" fill="none" stroke="{OUTLINE}" stroke-width="18" stroke-linecap="round"/>'
            f'<path d="M 118 100 C 118 52 206 52 206 100" fill="none" stroke="{PALETTE["teal"]}" stroke-width="9" stroke-linecap="round"/>'
            + path("M 112 150 L 62 86 Q 58 74 70 72 L 84 76 L 132 128 Z", PALETTE["teal"], 'style="stroke-width:6"')
            + ellipse(162, 164, 78, 70, body, 'style="stroke-width:6"')
            + rounded_rect(110, 222, 104, 18, 8, PALETTE["teal"], 'style="stroke-width:5"')
            + ellipse(162, 100, 40, 12, PALETTE["teal"], 'style="stroke-width:5"')
            + circle(162, 86, 10, PALETTE["magenta"], 'style="stroke-width:4"')
            + f'<path d="{heart_path(164, 170, 40)}" fill="{PALETTE["pink"]}" stroke="{OUTLINE}" stroke-width="3"/>'
            + ellipse(128, 136, 12, 20, WHITE, 'opacity="0.6" transform="rotate(35 128 136)"', outline=False)
            + puffs)


def pimple_remover(svg):
    metal = svg.linear(METAL, 0, 0, 100, 0)
    grip = svg.linear([lighter(PALETTE["violet"], 0.3), PALETTE["violet"]], 0, 0, 100, 0)
    return (along(-45, rounded_rect(118, 44, 20, 156, 8, metal, 'style="stroke-width:5"')
                  + rounded_rect(112, 150, 32, 96, 14, grip, 'style="stroke-width:6"')
                  + "".join(f'<path d="M 118 {y} L 138 {y}" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
                            for y in (170, 186, 202, 218)), 128, 128)
            + f'<circle cx="52" cy="52" r="22" fill="none" stroke="{OUTLINE}" stroke-width="15"/>'
            + f'<circle cx="52" cy="52" r="22" fill="none" stroke="#dfe4ec" stroke-width="8"/>'
            + sparkle(24, 100, 12, PALETTE["sunflower"]))


def tweezers(svg):
    metal = svg.linear([lighter(PALETTE["magenta"], 0.5), PALETTE["magenta"]], 0, 0, 100, 0)
    # Two springy arms joined at the back and meeting at the tip, with a gap between.
    arms = ("M 44 38 Q 150 80 214 204", "M 38 44 Q 80 150 204 214")
    strokes = "".join(f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="24" stroke-linecap="round"/>' for d in arms)
    strokes += "".join(f'<path d="{d}" fill="none" stroke="{metal}" stroke-width="14" stroke-linecap="round"/>' for d in arms)
    return (strokes
            + circle(210, 210, 18, PALETTE["magenta"], 'style="stroke-width:6"')
            + f'<path d="M 128 86 Q 160 110 182 150" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            + sparkle(66, 96, 12, PALETTE["sunflower"]))


def dark_circle_remover(svg):
    body = svg.linear([lighter(PALETTE["lilac"], 0.3), PALETTE["lilac"], darker(PALETTE["lilac"], 0.15)], 0, 0, 100, 0)
    ball = svg.radial(METAL, 35, 30, 70)
    return (along(-45, rounded_rect(104, 96, 48, 150, 20, body, 'style="stroke-width:6"')
                  + rounded_rect(98, 70, 60, 40, 12, PALETTE["violet"], 'style="stroke-width:6"')
                  + f'<path d="{heart_path(128, 180, 34)}" fill="{PALETTE["magenta"]}" stroke="{OUTLINE}" stroke-width="3"/>', 128, 128)
            + circle(64, 64, 30, ball, 'style="stroke-width:6"')
            + circle(56, 56, 8, WHITE, outline=False)
            + sparkle(24, 110, 13, PALETTE["sunflower"]) + sparkle(108, 22, 10, PALETTE["sunflower"]))


def cucumber(svg):
    skin = svg.linear(["#5fc25a", "#2c8a34", "#1f6a28"], 0, 0, 100, 0)
    whole = along(-40, rounded_rect(100, 18, 64, 212, 32, skin, 'style="stroke-width:6"')
                  + "".join(circle(120 + 20 * (k % 2), 50 + k * 26, 3, "#c9f0a0", outline=False) for k in range(7)), 132, 124)
    slice_ = f'<g transform="translate(92 112) scale(0.72)">{sprites.cucumber_slice(svg)}</g>'
    return whole + slice_


def bandage(svg):
    return f'<g transform="translate(8 80) rotate(-28 120 48)">{sprites.bandage_flat(svg)}</g>'


def tanning_cream_tube(svg):
    tube = svg.linear([lighter(PALETTE["tangerine"], 0.4), PALETTE["tangerine"], darker(PALETTE["tangerine"], 0.15)], 0, 0, 100, 0)
    sun = (circle(128, 150, 22, PALETTE["sunflower"], 'style="stroke-width:3"')
           + "".join(f'<path d="M {number(128 + 28 * math.cos(a))} {number(150 + 28 * math.sin(a))} L {number(128 + 38 * math.cos(a))} '
                     f'{number(150 + 38 * math.sin(a))}" stroke="{PALETTE["sunflower"]}" stroke-width="5" stroke-linecap="round"/>'
                     for a in [k * math.pi / 4 for k in range(8)]))
    return along(-45, path("M 92 232 L 164 232 L 160 86 Q 128 70 96 86 Z", tube, 'style="stroke-width:6"')
                 + rounded_rect(86, 226, 84, 18, 6, darker(PALETTE["tangerine"], 0.25), 'style="stroke-width:5"')
                 + rounded_rect(112, 52, 32, 30, 6, WHITE, 'style="stroke-width:5"') + sun, 128, 128)


def tanning_cream_dollop(svg):
    cream = svg.radial(["#f7d2a6", "#d99a62"], 40, 35, 70)
    return (path("M 22 64 Q 22 30 50 30 Q 70 30 66 46 Q 86 44 84 62 Q 82 80 56 78 L 34 78 Q 22 78 22 64 Z", cream,
                 'style="stroke-width:5"')
            + ellipse(44, 44, 9, 5, WHITE, 'opacity="0.7"', outline=False))


def tanning_cream(svg):
    return tanning_cream_tube(svg) + tanning_cream_dollop(svg)


def mask_brush(svg):
    wood = svg.linear([lighter(PALETTE["brown"], 0.45), PALETTE["brown"]], 0, 0, 100, 0)
    ferrule = svg.linear(METAL, 0, 0, 100, 0)
    clay = svg.linear(["#b8e6a0", "#6fb85c"], 0, 0, 0, 100)
    return along(-45, rounded_rect(110, 150, 36, 104, 16, wood, 'style="stroke-width:6"')
                 + rounded_rect(96, 106, 64, 50, 8, ferrule, 'style="stroke-width:6"')
                 + path("M 98 108 L 92 34 Q 128 10 164 34 L 158 108 Z", "#f6e3c0", 'style="stroke-width:6"')
                 + path("M 95 70 Q 128 60 161 70 L 164 34 Q 128 10 92 34 Z", clay, 'style="stroke-width:4"')
                 + "".join(f'<path d="M {x} 104 L {x - 2} 60" stroke="#d8c09a" stroke-width="3"/>' for x in (110, 124, 138, 150)),
                 128, 128)


# name -> (drawing, tip in image pixels). The washing tools paint under the finger,
# so their tip is where the pivot sits; the ray tools cast from the far end.
TOOLS = [
    ("sponge", sponge, (128, 128)),
    ("shower", shower, (110, 110)),
    ("towel", towel, (128, 128)),
    ("steam", steam, (56, 64)),
    ("pimple_remover", pimple_remover, (52, 52)),
    ("tweezers", tweezers, (40, 40)),
    ("dark_circle_remover", dark_circle_remover, (64, 64)),
    ("cucumber", cucumber, (128, 128)),
    ("bandage", bandage, (128, 128)),
    ("tanning_cream", tanning_cream, (128, 128)),
    ("mask_brush", mask_brush, (54, 54)),
]

# The cream's picture in the row is two child images stacked in one place (the cream hides
# both while it paints): the same 256 x 256 frame, so they line up.
CREAM_PARTS = [("tanning_cream_tube", tanning_cream_tube), ("tanning_cream_dollop", tanning_cream_dollop)]

# Tools whose finger point is not the middle of the picture: the shower paints under
# the pointer, so its head, not its handle, sits under the finger.
PIVOTS = {"shower": (110 / SIZE, 1 - 110 / SIZE)}
