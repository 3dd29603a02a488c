"""Particle sprites: steam puffs, water drops, plucking sparkles, and the confetti and
star of the selection pick. Soft-edged so that many overlapping ones blend."""
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

from common.style import PALETTE, circle, heart_path, polygon, star_points  # noqa: E402

WHITE = PALETTE["white"]


def steam_puff(svg):
    soft = svg.radial([(0, WHITE, 0.95), (55, WHITE, 0.6), (100, WHITE, 0)], 50, 50, 50)
    return "".join(circle(x, y, r, soft, outline=False) for x, y, r in ((64, 70, 52), (44, 56, 30), (84, 54, 32)))


def water_drop(svg):
    body = svg.linear([PALETTE["sky"], PALETTE["ocean"]], 0, 0, 0, 100)
    return (f'<path d="M 24 4 Q 44 36 42 50 Q 40 68 24 68 Q 8 68 6 50 Q 4 36 24 4 Z" fill="{body}" '
            f'fill-opacity="0.85" stroke="{WHITE}" stroke-opacity="0.8" stroke-width="2"/>'
            + f'<ellipse cx="17" cy="46" rx="5" ry="9" fill="{WHITE}" opacity="0.7"/>')


def sparkle(svg):
    glow = svg.radial([(0, PALETTE["lemon"], 0.9), (100, PALETTE["lemon"], 0)], 50, 50, 50)
    return (circle(48, 48, 46, glow, outline=False)
            + polygon(star_points(48, 48, 44, 9, 4), WHITE, outline=False)
            + polygon(star_points(48, 48, 22, 6, 4, -45), PALETTE["lemon"], outline=False))


def star(svg):
    gold = svg.linear([PALETTE["lemon"], PALETTE["sunflower"], PALETTE["tangerine"]], 0, 0, 0, 100)
    return polygon(star_points(48, 50, 44, 20), gold, 'style="stroke-width:4"') + circle(38, 38, 6, WHITE, 'opacity="0.8"', outline=False)


CONFETTI_COLOURS = ["magenta", "sunflower", "ocean", "grass", "violet", "tangerine"]


def confetti_piece(kind, colour):
    fill = PALETTE[colour]
    if kind == 0:
        return f'<rect x="10" y="17" width="28" height="14" rx="3" fill="{fill}" transform="rotate(30 24 24)"/>'
    if kind == 1:
        return circle(24, 24, 12, fill, outline=False)
    if kind == 2:
        return f'<path d="{heart_path(24, 24, 30)}" fill="{fill}"/>'
    if kind == 3:
        return polygon(star_points(24, 25, 18, 8), fill, outline=False)
    if kind == 4:
        return (f'<path d="M 6 30 Q 15 12 24 24 T 42 18" fill="none" stroke="{fill}" stroke-width="7" '
                f'stroke-linecap="round"/>')
    return polygon([(24, 6), (42, 38), (6, 38)], fill, outline=False)


def confetti_draw(kind, colour):
    return lambda svg: confetti_piece(kind, colour)


def write(sheet_class, single, assets_path):
    single(assets_path("Particles", "steam_puff.png"), 128, 128, steam_puff)
    single(assets_path("Particles", "water_drop.png"), 48, 72, water_drop)
    single(assets_path("Particles", "pluck_sparkle.png"), 96, 96, sparkle)
    single(assets_path("Particles", "star.png"), 96, 96, star)
    sheet = sheet_class()
    for kind, colour in enumerate(CONFETTI_COLOURS):
        sheet.add(f"confetti_{kind}", 48, 48, confetti_draw(kind, colour))
    sheet.write(assets_path("Particles", "confetti.png"))
