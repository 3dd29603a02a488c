"""Pictograms drawn in a 100 x 100 box, shared by the buttons and the other UI pieces.
Each returns SVG text; the caller places it with a transform."""
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

from common.style import (OUTLINE, PALETTE, circle, darker, ellipse, heart_path, line, number,  # noqa: E402
                          path, polygon, rounded_rect, star_points)

WHITE = PALETTE["white"]


def arrow_right(fill=WHITE):
    return polygon([(14, 38), (52, 38), (52, 16), (88, 50), (52, 84), (52, 62), (14, 62)], fill)


def arrow_left(fill=WHITE):
    return f'<g transform="translate(100 0) scale(-1 1)">{arrow_right(fill)}</g>'


def house(fill=WHITE):
    return (rounded_rect(62, 18, 10, 22, 2, fill)
            + polygon([(50, 12), (90, 48), (80, 48), (80, 86), (20, 86), (20, 48), (10, 48)], fill)
            + rounded_rect(42, 60, 16, 26, 4, PALETTE["sunflower"]))


def bars(fill=WHITE):
    return "".join(rounded_rect(16, y, 68, 14, 7, fill) for y in (20, 43, 66))


def restart(fill=WHITE):
    # An open ring running clockwise with its arrow head at the top: "go round again".
    ring = "M 67 30 A 29 29 0 1 1 40 26"
    return (f'<path d="{ring}" fill="none" stroke="{OUTLINE}" stroke-width="19" stroke-linecap="round"/>'
            f'<path d="{ring}" fill="none" stroke="{fill}" stroke-width="10" stroke-linecap="round"/>'
            + polygon([(38, 8), (64, 25), (38, 42)], fill))


def speaker(fill=WHITE):
    return polygon([(14, 38), (32, 38), (54, 18), (54, 82), (32, 62), (14, 62)], fill)


def sound_on(fill=WHITE):
    waves = "".join(
        f'<path d="M {number(62 + step * 2)} {number(50 - radius)} A {radius} {radius} 0 0 1 {number(62 + step * 2)} {number(50 + radius)}" '
        f'fill="none" stroke="{OUTLINE}" stroke-width="13" stroke-linecap="round"/>'
        f'<path d="M {number(62 + step * 2)} {number(50 - radius)} A {radius} {radius} 0 0 1 {number(62 + step * 2)} {number(50 + radius)}" '
        f'fill="none" stroke="{fill}" stroke-width="6" stroke-linecap="round"/>'
        for step, radius in ((0, 12), (4, 26)))
    return speaker(fill) + waves


def cross(fill=WHITE, width=14):
    arms = []
    for colour, thickness in ((OUTLINE, width + 8), (fill, width)):
        arms.append(f'<path d="M 26 26 L 74 74 M 74 26 L 26 74" fill="none" stroke="{colour}" '
                    f'stroke-width="{thickness}" stroke-linecap="round"/>')
    return "".join(arms)


def sound_off(fill=WHITE):
    small_cross = cross(PALETTE["cherry"], 9).replace("M 26 26 L 74 74 M 74 26 L 26 74",
                                                       "M 64 36 L 88 64 M 88 36 L 64 64")
    return speaker(fill) + small_cross


def check(fill=WHITE):
    marks = []
    for colour, thickness in ((OUTLINE, 24), (fill, 15)):
        marks.append(f'<path d="M 18 52 L 40 74 L 82 28" fill="none" stroke="{colour}" stroke-width="{thickness}" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(marks)


def camera(fill=WHITE):
    return (rounded_rect(34, 20, 32, 18, 5, fill)
            + rounded_rect(10, 30, 80, 56, 12, fill)
            + circle(50, 58, 20, PALETTE["sky"])
            + circle(50, 58, 10, PALETTE["night"])
            + circle(45, 53, 4, WHITE, outline=False)
            + circle(78, 42, 5, PALETTE["cherry"]))


def picture_swap(fill=WHITE):
    """A small landscape (the background) with a curved arrow: 'next background'."""
    return (rounded_rect(10, 18, 68, 56, 8, PALETTE["sky"])
            + path("M 12 66 L 32 42 L 46 58 L 56 48 L 76 68 L 76 72 L 12 72 Z", PALETTE["grass"], outline=False)
            + circle(60, 34, 7, PALETTE["sunflower"], outline=False)
            + rounded_rect(10, 18, 68, 56, 8, "none")
            + '<path d="M 58 84 Q 86 86 88 58" fill="none" stroke="' + OUTLINE + '" stroke-width="14" stroke-linecap="round"/>'
            + '<path d="M 58 84 Q 86 86 88 58" fill="none" stroke="' + fill + '" stroke-width="7" stroke-linecap="round"/>'
            + polygon([(76, 60), (88, 42), (98, 62)], fill))


def play(fill=WHITE):
    return polygon([(30, 16), (86, 50), (30, 84)], fill)


def padlock(body=None):
    body = body or PALETTE["gold"]
    shackle = ('<path d="M 30 48 L 30 32 A 20 20 0 0 1 70 32 L 70 48" fill="none" stroke="{0}" '
               'stroke-width="{1}" stroke-linecap="round"/>')
    return (shackle.format(OUTLINE, 18) + shackle.format(PALETTE["silver"], 9)
            + rounded_rect(16, 44, 68, 48, 12, body)
            + circle(50, 62, 7, darker(body, 0.5), outline=False)
            + rounded_rect(47, 62, 6, 16, 3, darker(body, 0.5), 'style="stroke:none"'))


def video_screen():
    return (rounded_rect(8, 18, 84, 62, 12, PALETTE["magenta"])
            + rounded_rect(16, 26, 68, 46, 6, PALETTE["night"])
            + polygon([(42, 36), (62, 49), (42, 62)], WHITE)
            + line(36, 90, 64, 90, OUTLINE, 8) + line(50, 80, 50, 90, OUTLINE, 8))


def no_entry():
    return (circle(50, 50, 40, WHITE)
            + f'<circle cx="50" cy="50" r="34" fill="none" stroke="{PALETTE["cherry"]}" stroke-width="11"/>'
            + f'<path d="M 26 26 L 74 74" stroke="{PALETTE["cherry"]}" stroke-width="11" stroke-linecap="round"/>'
            + f'<circle cx="50" cy="50" r="40" fill="none" stroke="{OUTLINE}" stroke-width="4"/>')


def sparkle(cx, cy, size, fill=WHITE):
    return polygon(star_points(cx, cy, size, size * 0.32, 4, -90), fill, outline=False)


def logo_crown():
    """The logo's little crown, about 136 x 64 units with its top jewel at (318, 28)."""
    return (polygon([(250, 92), (268, 40), (294, 76), (318, 30), (342, 76), (368, 40), (386, 92)], PALETTE["gold"])
            + circle(318, 28, 9, PALETTE["cherry"]))


def star(cx, cy, size, fill=None):
    return polygon(star_points(cx, cy, size, size * 0.48), fill or PALETTE["sunflower"])


def heart(cx, cy, size, fill=None):
    return path(heart_path(cx, cy, size), fill or PALETTE["magenta"])


def gloss(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, WHITE, 'opacity="0.45"', outline=False)


def globe():
    """The world: a blue ball with green lands under its meridians and parallels, 'languages'."""
    sea = PALETTE["ocean"]
    lands = (path("M 24 34 Q 34 22 46 26 Q 52 34 44 40 Q 40 50 30 50 Q 22 44 24 34 Z", PALETTE["grass"], outline=False)
             + path("M 56 52 Q 70 46 78 56 Q 80 70 68 78 Q 58 72 60 62 Q 54 58 56 52 Z", PALETTE["grass"], outline=False)
             + path("M 58 20 Q 68 18 74 26 Q 66 30 58 26 Z", PALETTE["grass"], outline=False))
    grid = (f'<ellipse cx="50" cy="50" rx="18" ry="40" fill="none" stroke="{WHITE}" stroke-opacity="0.75" stroke-width="3"/>'
            f'<path d="M 50 10 L 50 90 M 12 50 L 88 50 M 18 30 Q 50 38 82 30 M 18 70 Q 50 62 82 70" fill="none" '
            f'stroke="{WHITE}" stroke-opacity="0.75" stroke-width="3"/>')
    return (circle(50, 50, 40, sea) + lands + grid
            + f'<circle cx="50" cy="50" r="40" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
            + gloss(36, 28, 10, 6))


def flag(code):
    """The flag of a language's home, on a small pole-less banner in a 100 x 66 box."""
    frame = rounded_rect(2, 2, 96, 62, 8, "none", 'style="stroke-width:5"')
    if code == "zh":
        big = polygon(star_points(22, 22, 12, 4.8), "#ffde00", outline=False)
        small = "".join(polygon(star_points(x, y, 4.5, 1.8, 5, angle), "#ffde00", outline=False)
                        for x, y, angle in ((40, 10, -45), (46, 18, -20), (46, 28, 0), (40, 36, 20)))
        return rounded_rect(2, 2, 96, 62, 8, "#de2910", 'style="stroke:none"') + big + small + frame
    if code != "en":
        # A language drawn no flag of its own yet shows its code on a plain banner.
        return (rounded_rect(2, 2, 96, 62, 8, PALETTE["sky"], 'style="stroke:none"')
                + f'<text x="50" y="46" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" '
                  f'font-size="36" fill="{OUTLINE}">{code.upper()}</text>' + frame)
    # English: the crosses of the union flag, kept simple enough to read at a thumbnail's size.
    blue, red = "#012169", "#c8102e"
    return (f'<clipPath id="flag-en"><rect x="2" y="2" width="96" height="62" rx="8"/></clipPath>'
            f'<g clip-path="url(#flag-en)">'
            f'<rect x="0" y="0" width="100" height="66" fill="{blue}"/>'
            f'<path d="M 0 0 L 100 66 M 100 0 L 0 66" stroke="{WHITE}" stroke-width="13"/>'
            f'<path d="M 0 0 L 100 66 M 100 0 L 0 66" stroke="{red}" stroke-width="5"/>'
            f'<path d="M 50 0 L 50 66 M 0 33 L 100 33" stroke="{WHITE}" stroke-width="20"/>'
            f'<path d="M 50 0 L 50 66 M 0 33 L 100 33" stroke="{red}" stroke-width="11"/>'
            f'</g>' + frame)


def speech_strip(on=True):
    """A speech balloon holding lines of words: the caption strip. Off, it is grey and struck through."""
    fill = WHITE if on else PALETTE["snow"]
    lines = ([PALETTE["magenta"], PALETTE["ocean"], PALETTE["grass"]] if on else [PALETTE["silver"]] * 3)
    balloon = (f'<path d="M 18 14 L 82 14 Q 94 14 94 26 L 94 58 Q 94 70 82 70 L 44 70 L 24 88 L 28 70 L 18 70 '
               f'Q 6 70 6 58 L 6 26 Q 6 14 18 14 Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    words = "".join(rounded_rect(18, y, width, 9, 4.5, colour, 'style="stroke:none"')
                    for y, width, colour in zip((26, 39, 52), (64, 52, 40), lines))
    mark = ""
    if not on:
        mark = (f'<path d="M 16 16 L 84 80" stroke="{OUTLINE}" stroke-width="16" stroke-linecap="round"/>'
                f'<path d="M 16 16 L 84 80" stroke="{PALETTE["cherry"]}" stroke-width="9" stroke-linecap="round"/>')
    return balloon + words + mark
