#!/usr/bin/python3
"""Backdrops of the final screen under assets/Backgrounds/.

Drawn at 540 x 960, half the 1080 x 1920 screen, and shown scaled up: soft painted
scenes lose nothing by it and each costs 2 MB of RGBA instead of 8 MB. The middle of
each scene is kept calm, because the girl stands there; the detail lives at the edges.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

from common.style import (OUTLINE, PALETTE, assets_path, circle, darker, ellipse, heart_path, lighter,  # noqa: E402
                          number, path, points, polygon, rounded_rect, single, star_points)

WIDTH, HEIGHT = 540, 960
WHITE = PALETTE["white"]


def backdrop(svg, stops):
    return f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{svg.linear(stops, 0, 0, 0, 100)}"/>'


def cloud(cx, cy, scale, opacity=0.95):
    puffs = [(-40, 8, 26), (-14, -8, 32), (18, -4, 28), (42, 10, 22), (0, 14, 30)]
    return (f'<g opacity="{number(opacity)}">'
            + "".join(circle(cx + dx * scale, cy + dy * scale, r * scale, WHITE, outline=False) for dx, dy, r in puffs)
            + "</g>")


def hill(y_left, y_peak, y_right, fill, peak_x=270):
    return (f'<path d="M 0 {HEIGHT} L 0 {y_left} Q {peak_x} {y_peak - (y_left + y_right) / 2 + y_peak} '
            f'{WIDTH} {y_right} L {WIDTH} {HEIGHT} Z" fill="{fill}"/>')


def flower(cx, cy, size, petal, centre=None):
    petals = "".join(circle(cx + size * 0.55 * math.cos(a), cy + size * 0.55 * math.sin(a), size * 0.42, petal,
                            'style="stroke-width:2"')
                     for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])
    return petals + circle(cx, cy, size * 0.34, centre or PALETTE["sunflower"], 'style="stroke-width:2"')


def garden(svg):
    rng = random.Random(11)
    parts = [backdrop(svg, [PALETTE["sky"], lighter(PALETTE["sky"], 0.6)]),
             circle(450, 120, 56, PALETTE["lemon"], outline=False), circle(450, 120, 42, PALETTE["sunflower"], outline=False),
             cloud(110, 150, 1.2), cloud(330, 250, 0.8), cloud(500, 330, 0.7, 0.8),
             hill(560, 500, 620, lighter(PALETTE["grass"], 0.45), 140),
             hill(640, 600, 600, lighter(PALETTE["grass"], 0.25), 400)]
    # Picket fence across the middle distance.
    fence = [rounded_rect(-10, 650, WIDTH + 20, 14, 4, WHITE, 'style="stroke-width:2"')]
    for x in range(6, WIDTH, 34):
        fence.append(polygon([(x, 720), (x, 628), (x + 11, 614), (x + 22, 628), (x + 22, 720)], WHITE, 'style="stroke-width:2"'))
    parts.append("".join(fence))
    parts.append(f'<rect y="700" width="{WIDTH}" height="{HEIGHT - 700}" fill="{PALETTE["grass"]}"/>')
    parts.append(f'<rect y="700" width="{WIDTH}" height="{HEIGHT - 700}" fill="{svg.linear([(0, WHITE, 0.25), (100, WHITE, 0)])}"/>')
    # Bushes with roses at both edges.
    for cx in (40, 500):
        parts.append(ellipse(cx, 720, 90, 70, darker(PALETTE["grass"], 0.1), 'style="stroke-width:3"'))
        for _ in range(6):
            parts.append(flower(cx + rng.uniform(-60, 60), 700 + rng.uniform(-40, 30), 13,
                                rng.choice([PALETTE["magenta"], PALETTE["pink"], PALETTE["coral"]])))
    for _ in range(26):
        x, y = rng.uniform(10, WIDTH - 10), rng.uniform(800, 950)
        if 170 < x < 370 and y < 880:
            continue
        parts.append(flower(x, y, rng.uniform(9, 15), rng.choice([PALETTE["pink"], PALETTE["lilac"], WHITE, PALETTE["lemon"]])))
    for bx, by, colour in ((90, 460, PALETTE["violet"]), (440, 520, PALETTE["magenta"])):
        parts.append(ellipse(bx - 11, by, 12, 16, colour, f'transform="rotate(-25 {bx - 11} {by})" style="stroke-width:2"')
                     + ellipse(bx + 11, by, 12, 16, colour, f'transform="rotate(25 {bx + 11} {by})" style="stroke-width:2"')
                     + ellipse(bx, by + 2, 3, 12, OUTLINE, outline=False))
    return "".join(parts)


def beach(svg):
    rng = random.Random(12)
    sea = svg.linear([PALETTE["teal"], darker(PALETTE["ocean"], 0.05)])
    sand = svg.linear([lighter(PALETTE["sunflower"], 0.55), lighter(PALETTE["tangerine"], 0.55)])
    parts = [backdrop(svg, [lighter(PALETTE["sky"], 0.2), lighter(PALETTE["peach"], 0.5)]),
             circle(120, 170, 70, PALETTE["lemon"], 'opacity="0.6"', outline=False),
             circle(120, 170, 52, PALETTE["sunflower"], outline=False),
             cloud(400, 130, 1.0), cloud(300, 260, 0.6, 0.8),
             f'<rect y="470" width="{WIDTH}" height="240" fill="{sea}"/>']
    for row, y in enumerate(range(490, 700, 34)):
        offset = 20 * (row % 2)
        parts.append("".join(
            f'<path d="M {x} {y} q 12 -8 24 0" fill="none" stroke="{WHITE}" stroke-opacity="0.55" stroke-width="3" stroke-linecap="round"/>'
            for x in range(offset, WIDTH, 70)))
    parts.append(f'<path d="M 0 700 Q 135 660 270 690 T {WIDTH} 680 L {WIDTH} {HEIGHT} L 0 {HEIGHT} Z" fill="{sand}"/>')
    parts.append(f'<path d="M 0 700 Q 135 660 270 690 T {WIDTH} 680" fill="none" stroke="{WHITE}" stroke-width="10" stroke-opacity="0.8"/>')
    # A palm tree leaning in from the right.
    trunk = "M 500 860 C 490 760 470 640 430 540 L 452 532 C 494 632 516 760 526 860 Z"
    parts.append(path(trunk, PALETTE["brown"], 'style="stroke-width:3"'))
    for angle in (-160, -120, -70, -30, 10):
        a = math.radians(angle)
        tip = (441 + 120 * math.cos(a), 536 + 120 * math.sin(a))
        ctrl = (441 + 60 * math.cos(a - 0.35), 536 + 60 * math.sin(a - 0.35) - 30)
        parts.append(path(f"M 441 536 Q {number(ctrl[0])} {number(ctrl[1])} {number(tip[0])} {number(tip[1])} "
                          f"Q {number(ctrl[0] + 20)} {number(ctrl[1] + 30)} 441 536 Z", PALETTE["grass"], 'style="stroke-width:3"'))
    parts.append(circle(436, 548, 11, PALETTE["brown"]) + circle(452, 552, 11, PALETTE["brown"]))
    # A striped umbrella at the left edge.
    parts.append(rounded_rect(76, 650, 8, 230, 3, WHITE, 'style="stroke-width:2"'))
    for k, colour in enumerate([PALETTE["cherry"], WHITE, PALETTE["cherry"], WHITE]):
        x0 = -30 + k * 55
        parts.append(path(f"M 80 600 L {x0} 680 Q {x0 + 27} 664 {x0 + 55} 680 Z", colour, 'style="stroke-width:3"'))
    for _ in range(7):
        x, y = rng.uniform(20, WIDTH - 20), rng.uniform(860, 940)
        if rng.random() < 0.5:
            parts.append(polygon(star_points(x, y, 16, 7), PALETTE["coral"], 'style="stroke-width:2"'))
        else:
            parts.append(path(f"M {number(x - 14)} {number(y + 6)} Q {number(x)} {number(y - 22)} {number(x + 14)} {number(y + 6)} Z",
                              PALETTE["pink"], 'style="stroke-width:2"'))
    return "".join(parts)


def castle(svg):
    stone = PALETTE["pink"]
    roof = PALETTE["violet"]
    parts = [backdrop(svg, [PALETTE["lilac"], lighter(PALETTE["pink"], 0.5)]),
             cloud(90, 120, 1.0), cloud(450, 200, 0.9), cloud(260, 80, 0.6, 0.7)]

    def tower(x, top, width, height):
        return (rounded_rect(x, top, width, height, 4, stone, 'style="stroke-width:3"')
                + polygon([(x - 10, top + 2), (x + width / 2, top - width * 1.2), (x + width + 10, top + 2)], roof, 'style="stroke-width:3"')
                + f'<line x1="{x + width / 2}" y1="{top - width * 1.2}" x2="{x + width / 2}" y2="{top - width * 1.2 - 34}" stroke="{OUTLINE}" stroke-width="3"/>'
                + polygon([(x + width / 2, top - width * 1.2 - 34), (x + width / 2 + 26, top - width * 1.2 - 26),
                           (x + width / 2, top - width * 1.2 - 18)], PALETTE["magenta"], 'style="stroke-width:2"')
                + rounded_rect(x + width / 2 - 9, top + 30, 18, 30, 9, PALETTE["night"], 'style="stroke-width:2"'))
    parts.append(hill(600, 560, 590, lighter(PALETTE["grass"], 0.5)))
    parts.append(rounded_rect(120, 380, 300, 240, 6, lighter(stone, 0.3), 'style="stroke-width:3"'))
    parts.append("".join(rounded_rect(120 + k * 30, 364, 20, 22, 3, lighter(stone, 0.3), 'style="stroke-width:3"') for k in range(10)))
    parts.append(tower(60, 300, 80, 320) + tower(400, 300, 80, 320) + tower(225, 220, 90, 200))
    parts.append(path("M 230 620 L 230 540 A 40 40 0 0 1 310 540 L 310 620 Z", PALETTE["brown"], 'style="stroke-width:3"'))
    parts.append(hill(660, 640, 650, lighter(PALETTE["grass"], 0.25)))
    parts.append(path(f"M 230 640 Q 200 800 120 {HEIGHT} L 420 {HEIGHT} Q 340 800 310 640 Z", PALETTE["cream"], 'style="stroke-width:3"'))
    for cx, cy in ((40, 760), (500, 780), (70, 900), (480, 920)):
        parts.append(circle(cx, cy, 50, PALETTE["grass"], 'style="stroke-width:3"')
                     + "".join(circle(cx + dx, cy + dy, 7, PALETTE["magenta"], 'style="stroke-width:2"')
                               for dx, dy in ((-20, -12), (14, -22), (18, 14), (-8, 20))))
    parts.append("".join(f'<path d="{heart_path(x, y, 22)}" fill="{WHITE}" opacity="0.7"/>'
                         for x, y in ((180, 150), (370, 110), (470, 420), (60, 470))))
    return "".join(parts)


def night_sky(svg):
    rng = random.Random(14)
    parts = [backdrop(svg, [PALETTE["night"], darker(PALETTE["violet"], 0.35), lighter(PALETTE["night"], 0.2)])]
    for _ in range(70):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, 640)
        size = rng.choice([2, 2, 3, 4])
        parts.append(circle(x, y, size / 2 + 0.5, WHITE, f'opacity="{number(rng.uniform(0.5, 1))}"', outline=False))
    for _ in range(9):
        x, y = rng.uniform(20, WIDTH - 20), rng.uniform(40, 560)
        parts.append(polygon(star_points(x, y, rng.uniform(9, 16), 4, 4), PALETTE["lemon"], outline=False))
    parts.append(circle(420, 150, 84, PALETTE["lemon"], 'opacity="0.12"', outline=False))
    parts.append(path("M 420 86 A 64 64 0 1 0 470 196 A 50 50 0 1 1 420 86 Z", PALETTE["lemon"], 'style="stroke-width:3"'))
    parts.append(hill(720, 640, 700, darker(PALETTE["violet"], 0.45), 120))
    parts.append(hill(780, 740, 760, darker(PALETTE["teal"], 0.55), 420))
    parts.append(f'<rect y="820" width="{WIDTH}" height="140" fill="{darker(PALETTE["teal"], 0.6)}"/>')
    for _ in range(18):
        x, y = rng.uniform(10, WIDTH - 10), rng.uniform(700, 940)
        parts.append(circle(x, y, 9, PALETTE["lemon"], 'opacity="0.3"', outline=False)
                     + circle(x, y, 3, PALETTE["lemon"], outline=False))
    parts.append(f'<path d="M 40 120 Q 120 60 200 90" fill="none" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>'
                 + polygon(star_points(200, 90, 12, 5), WHITE, outline=False))
    return "".join(parts)


def candy_land(svg):
    rng = random.Random(15)
    parts = [backdrop(svg, [lighter(PALETTE["pink"], 0.3), lighter(PALETTE["lilac"], 0.4), PALETTE["cream"]]),
             cloud(120, 140, 1.0), cloud(430, 240, 0.8)]
    # Ice-cream hills with drips.
    for x0, top, colour in ((-40, 560, PALETTE["mint"]), (300, 590, PALETTE["lemon"]), (120, 640, PALETTE["pink"])):
        drips = " ".join(f"Q {x0 + k * 40 + 10} {top + 170} {x0 + k * 40 + 20} {top + 140}" for k in range(8))
        parts.append(path(f"M {x0} {top + 140} Q {x0 + 150} {top - 80} {x0 + 320} {top + 140} Z", colour, 'style="stroke-width:3"'))
        parts.append(path(f"M {x0} {top + 140} {drips} L {x0 + 320} {top + 140} Z", lighter(colour, 0.4), 'style="stroke-width:2"'))
    parts.append(f'<rect y="760" width="{WIDTH}" height="200" fill="{lighter(PALETTE["peach"], 0.2)}"/>')
    parts.append("".join(circle(x, 760, 22, WHITE, 'style="stroke-width:2"') for x in range(-10, WIDTH + 30, 40)))

    def lollipop(x, y, radius, colour):
        swirl = "".join(f'<circle cx="{x}" cy="{y}" r="{number(radius * k / 4)}" fill="none" stroke="{WHITE}" stroke-width="{number(radius / 7)}"/>'
                        for k in (1, 2, 3))
        return (rounded_rect(x - 5, y, 10, 300, 4, WHITE, 'style="stroke-width:2"')
                + circle(x, y, radius, colour, 'style="stroke-width:3"') + swirl)
    parts.append(lollipop(70, 520, 56, PALETTE["magenta"]) + lollipop(470, 480, 48, PALETTE["ocean"]))
    cane = "M 500 900 L 500 700 A 26 26 0 0 0 448 700"
    parts.append(f'<path d="{cane}" fill="none" stroke="{OUTLINE}" stroke-width="26" stroke-linecap="round"/>'
                 f'<path d="{cane}" fill="none" stroke="{WHITE}" stroke-width="18" stroke-linecap="round"/>'
                 f'<path d="{cane}" fill="none" stroke="{PALETTE["cherry"]}" stroke-width="18" stroke-dasharray="12 12"/>')
    for _ in range(14):
        x, y = rng.uniform(10, WIDTH - 10), rng.uniform(800, 940)
        if 180 < x < 360 and y < 880:
            continue
        colour = rng.choice([PALETTE["cherry"], PALETTE["grass"], PALETTE["violet"], PALETTE["tangerine"], PALETTE["ocean"]])
        parts.append(path(f"M {number(x - 16)} {number(y + 10)} Q {number(x - 16)} {number(y - 16)} {number(x)} {number(y - 16)} "
                          f"Q {number(x + 16)} {number(y - 16)} {number(x + 16)} {number(y + 10)} Z", colour, 'style="stroke-width:2"')
                      + ellipse(x - 5, y - 6, 4, 3, WHITE, 'opacity="0.6"', outline=False))
    for _ in range(20):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, 420)
        colour = rng.choice([PALETTE["magenta"], PALETTE["sunflower"], PALETTE["teal"], PALETTE["violet"]])
        parts.append(rounded_rect(x, y, 12, 4, 2, colour, f'transform="rotate({rng.randint(0, 180)} {number(x)} {number(y)})" style="stroke:none"'))
    return "".join(parts)


def stage(svg):
    rng = random.Random(16)
    curtain = svg.linear([darker(PALETTE["cherry"], 0.3), PALETTE["cherry"], darker(PALETTE["cherry"], 0.3)], 0, 0, 100, 0)
    boards = svg.linear([darker(PALETTE["brown"], 0.1), lighter(PALETTE["brown"], 0.2)])
    beam = svg.linear([(0, PALETTE["lemon"], 0.55), (100, PALETTE["lemon"], 0.05)])
    parts = [backdrop(svg, [darker(PALETTE["violet"], 0.55), darker(PALETTE["magenta"], 0.45)])]
    for _ in range(40):
        x, y = rng.uniform(60, WIDTH - 60), rng.uniform(120, 640)
        colour = rng.choice([PALETTE["lemon"], PALETTE["pink"], PALETTE["sky"], WHITE])
        parts.append(circle(x, y, rng.uniform(3, 6), colour, 'opacity="0.6"', outline=False))
    parts.append(polygon([(230, 0), (310, 0), (470, 800), (70, 800)], beam, outline=False))
    parts.append(f'<rect y="720" width="{WIDTH}" height="240" fill="{boards}"/>')
    parts.append("".join(f'<line x1="{x}" y1="720" x2="{number(270 + (x - 270) * 1.6)}" y2="{HEIGHT}" stroke="{darker(PALETTE["brown"], 0.3)}" stroke-width="2"/>'
                         for x in range(0, WIDTH + 1, 60)))
    parts.append(ellipse(270, 800, 200, 36, PALETTE["lemon"], 'opacity="0.35"', outline=False))
    parts.append(f'<rect y="716" width="{WIDTH}" height="10" fill="{PALETTE["gold"]}"/>')
    for side in (0, 1):
        x_edge = 0 if side == 0 else WIDTH
        direction = 1 if side == 0 else -1
        folds = "".join(
            f'<line x1="{number(x_edge + direction * k)}" y1="0" x2="{number(x_edge + direction * k * 0.7)}" y2="880" '
            f'stroke="{darker(PALETTE["cherry"], 0.35)}" stroke-width="4"/>' for k in (24, 52, 80))
        drape = (f"M {x_edge} 0 L {x_edge + direction * 120} 0 Q {x_edge + direction * 60} 400 {x_edge + direction * 110} 560 "
                 f"Q {x_edge + direction * 70} 700 {x_edge + direction * 90} 900 L {x_edge} 900 Z")
        parts.append(path(drape, curtain, 'style="stroke-width:3"') + folds)
        parts.append(ellipse(x_edge + direction * 100, 560, 22, 12, PALETTE["gold"], 'style="stroke-width:3"'))
    parts.append(path(f"M 0 0 L {WIDTH} 0 L {WIDTH} 70 Q {WIDTH * 0.75} 110 {WIDTH / 2} 70 Q {WIDTH * 0.25} 110 0 70 Z",
                      curtain, 'style="stroke-width:3"'))
    parts.append("".join(circle(x, 84 + 12 * math.sin(x / 40), 6, PALETTE["gold"], 'style="stroke-width:2"')
                         for x in range(20, WIDTH, 40)))
    parts.append(polygon(star_points(270, 180, 34, 15), PALETTE["sunflower"], 'style="stroke-width:3"'))
    return "".join(parts)


SCENES = [("garden", garden), ("beach", beach), ("castle", castle), ("night_sky", night_sky),
          ("candy_land", candy_land), ("stage", stage)]


def main():
    for name, draw in SCENES:
        single(assets_path("Backgrounds", name + ".png"), WIDTH, HEIGHT, draw)


if __name__ == "__main__":
    main()
