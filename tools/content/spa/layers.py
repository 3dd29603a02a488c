"""The spa's 512 x 512 face layers, drawn on the face template so they line up with the
girl's face: the unwashed face, foam, rinsed skin, the clay mask, the dark circles and
the tanning area mask."""
import os
import random
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

from common import rig  # noqa: E402
from common.style import PALETTE, circle, ellipse, number  # noqa: E402

SIZE = rig.FACE_CANVAS
WHITE = PALETTE["white"]
MUD = "#7a5230"


def ellipse_path(cx, cy, rx, ry):
    return (f"M {number(cx - rx)} {number(cy)} A {number(rx)} {number(ry)} 0 1 0 {number(cx + rx)} {number(cy)} "
            f"A {number(rx)} {number(ry)} 0 1 0 {number(cx - rx)} {number(cy)} Z")


def face_oval():
    cx, cy = rig.FACE["faceOval"].centre
    return cx, cy, rig.FACE["faceOval"].w / 2, rig.FACE["faceOval"].h / 2


def skin_area(svg):
    """Clip to the face oval. Layers cover the eyes and lips too: the eye and mouth pictures
    are drawn above every layer, so whatever is painted shows right up to them."""
    return svg.clip(f'<path d="{ellipse_path(*face_oval())}"/>')


def in_face(x, y, margin=0):
    cx, cy, rx, ry = face_oval()
    return ((x - cx) / (rx - margin)) ** 2 + ((y - cy) / (ry - margin)) ** 2 < 1


def scatter(rng, count, margin=0):
    """Random points inside the face oval, deterministic for a given generator."""
    found = []
    while len(found) < count:
        x, y = rng.uniform(60, SIZE - 60), rng.uniform(60, SIZE - 40)
        if in_face(x, y, margin):
            found.append((x, y))
    return found


def clipped(svg, content):
    return f'<g clip-path="{skin_area(svg)}">{content}</g>'


def dirt(svg):
    """The unwashed face: a muddy wash with blotches, smears and grit, eyes left open."""
    rng = random.Random(21)
    cx, cy, rx, ry = face_oval()
    wash = svg.radial([(0, MUD, 0.3), (70, MUD, 0.42), (100, "#5a3a20", 0.6)], 50, 50, 55)
    parts = [ellipse(cx, cy, rx, ry, wash, outline=False)]
    for x, y in scatter(rng, 16, 20):
        parts.append(ellipse(x, y, rng.uniform(20, 46), rng.uniform(14, 32), rng.choice([MUD, "#5e3d22", "#8d6a3a"]),
                             f'opacity="{number(rng.uniform(0.35, 0.6))}" '
                             f'transform="rotate({rng.randint(0, 179)} {number(x)} {number(y)})"', outline=False))
    for x, y in scatter(rng, 7, 40):
        length = rng.uniform(50, 90)
        parts.append(f'<path d="M {number(x)} {number(y)} q {number(length / 2)} {number(rng.uniform(-20, 20))} '
                     f'{number(length)} {number(rng.uniform(-8, 8))}" fill="none" stroke="#4e321c" '
                     f'stroke-opacity="0.45" stroke-width="{number(rng.uniform(8, 14))}" stroke-linecap="round"/>')
    for x, y in scatter(rng, 140):
        parts.append(circle(x, y, rng.uniform(1.5, 4), rng.choice(["#3e2814", "#6b4a2a", "#9a7a50"]),
                            f'opacity="{number(rng.uniform(0.5, 0.9))}"', outline=False))
    return clipped(svg, "".join(parts))


def bubble(x, y, radius, body):
    return (circle(x, y, radius, body, f'style="stroke:{PALETTE["sky"]};stroke-opacity:0.55;'
                                       f'stroke-width:{number(max(1.2, radius / 8))}"')
            + circle(x - radius * 0.35, y - radius * 0.35, radius * 0.26, WHITE, 'opacity="0.85"', outline=False))


def foam(svg):
    """Soap foam the sponge paints: soft puffs of lather packed with clear bubbles. The sponge
    copies these pixels under its disc, so nothing here is a flat fill: a flat lather would show
    every stroke as a pale band with hard edges instead of foam."""
    rng = random.Random(22)
    puff = svg.radial([(0, WHITE, 0.85), (50, "#f4f9ff", 0.55), (100, "#eef6ff", 0)])
    body = svg.radial([(0, WHITE, 0.2), (75, WHITE, 0.35), (100, "#e3f1ff", 0.75)], 45, 45, 55)
    parts = [circle(x, y, rng.uniform(14, 30), puff, outline=False) for x, y in scatter(rng, 240)]
    for x, y in scatter(rng, 260):
        parts.append(bubble(x, y, rng.choice([3, 4, 5, 6, 8, 10, 13]), body))
    return clipped(svg, "".join(parts))


def droplet(x, y, size):
    return (f'<path d="M {number(x)} {number(y - size)} Q {number(x + size * 0.8)} {number(y + size * 0.2)} {number(x)} '
            f'{number(y + size * 0.6)} Q {number(x - size * 0.8)} {number(y + size * 0.2)} {number(x)} {number(y - size)} Z" '
            f'fill="#bfe6ff" fill-opacity="0.75" stroke="#5aa8e0" stroke-opacity="0.7" stroke-width="1.5"/>'
            + circle(x - size * 0.2, y - size * 0.1, size * 0.18, WHITE, outline=False))


def rinsed(svg):
    """Skin just rinsed by the shower: a faint wet sheen with drops of water."""
    rng = random.Random(23)
    cx, cy, rx, ry = face_oval()
    sheen = svg.radial([(0, "#dff2ff", 0.12), (100, "#9fd4ff", 0.3)], 45, 40, 60)
    parts = [ellipse(cx, cy, rx, ry, sheen, outline=False)]
    for x, y in scatter(rng, 46, 10):
        parts.append(droplet(x, y, rng.uniform(6, 12)))
    return clipped(svg, "".join(parts))


def brow_window(svg):
    """A soft-edged mask that thins the clay over both eyebrows, so her brows show through it
    as they do through a real mask, while the stray hairs round them stay under it."""
    name = svg.identifier("m")
    soft = svg.blur(7, SIZE, SIZE)
    holes = "".join(ellipse(brow.centre[0], brow.centre[1] + 2, brow.w / 2 + 4, brow.h / 2 + 3, "#000000",
                            f'opacity="0.7" filter="{soft}"', outline=False)
                    for brow in (rig.FACE["leftBrow"], rig.FACE["rightBrow"]))
    svg.definitions.append(f'<mask id="{name}" maskUnits="userSpaceOnUse" x="0" y="0" width="{SIZE}" height="{SIZE}">'
                           f'<rect width="{SIZE}" height="{SIZE}" fill="#ffffff"/>{holes}</mask>')
    return f"url(#{name})"


def clay_mask(svg):
    """A green clay face mask over the whole face, eyelids and lips included; thinner over the
    brows."""
    rng = random.Random(24)
    cx, cy, rx, ry = face_oval()
    clay = svg.radial([(0, "#b8e6a0"), (65, "#8fd07a"), (100, "#6fb85c")], 45, 40, 60)
    parts = [ellipse(cx, cy, rx - 6, ry - 6, clay, 'opacity="0.93"', outline=False)]
    for x, y in scatter(rng, 120, 12):
        parts.append(circle(x, y, rng.uniform(2, 5), rng.choice(["#6aa852", "#c9f0b4", "#5f9a4a"]),
                            f'opacity="{number(rng.uniform(0.4, 0.8))}"', outline=False))
    for x, y in scatter(rng, 14, 30):
        parts.append(f'<path d="M {number(x)} {number(y)} q 20 -10 40 0" fill="none" stroke="#d8f5c8" '
                     f'stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>')
    return clipped(svg, f'<g mask="{brow_window(svg)}">{"".join(parts)}</g>')


UNDER_EYE_WIDTH, UNDER_EYE_HEIGHT = 160, 96


def under_eye_rects():
    """Where a single dark-circle picture sits under each eye, in face-canvas pixels."""
    rects = []
    for eye in (rig.FACE["leftEye"], rig.FACE["rightEye"]):
        x = eye.centre[0] - UNDER_EYE_WIDTH / 2
        y = eye.bottom - UNDER_EYE_HEIGHT / 2 - 4
        rects.append(rig.Rect(x, y, UNDER_EYE_WIDTH, UNDER_EYE_HEIGHT).rounded())
    return rects


def under_eye_shadow(svg, cx, cy):
    shade = svg.radial([(0, "#5b3a6e", 0.7), (55, "#6e4a80", 0.45), (100, "#6e4a80", 0)], 50, 40, 50)
    return (ellipse(cx, cy, 66, 30, shade, outline=False)
            + f'<path d="M {number(cx - 46)} {number(cy - 6)} Q {number(cx)} {number(cy + 22)} {number(cx + 46)} {number(cy - 6)}" '
              f'fill="none" stroke="#4a2c5a" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round"/>')


def dark_circles(svg):
    """Both shadows on the face canvas, for one surface spanning the whole face."""
    return "".join(under_eye_shadow(svg, rect.centre[0], rect.centre[1]) for rect in under_eye_rects())


def dark_circle(svg):
    """One shadow in its own picture, for a surface placed under each eye (under_eye_rects)."""
    return under_eye_shadow(svg, UNDER_EYE_WIDTH / 2, UNDER_EYE_HEIGHT / 2)


def tan_mask(svg):
    """Opaque white where the tan may go, black elsewhere: the face region grown from
    pixel (256, 256) stops at the face outline. Outside the face the black is also
    transparent, which keeps the file RGBA like every other texture."""
    cx, cy, rx, ry = face_oval()
    return (f'<g shape-rendering="crispEdges"><rect width="{SIZE}" height="{SIZE}" fill="#000000" fill-opacity="0"/>'
            + ellipse(cx, cy, rx - 2, ry - 2, WHITE, outline=False) + "</g>")
