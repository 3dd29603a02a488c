"""Drawing the three girls: head and face in face-canvas units, body in screen units.

Hair is drawn here too, because the default hair of each girl and the catalogue's hair
styles are the same shapes in different colours.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))

import rig  # noqa: E402
from style import circle, curve, darker, ellipse, group, lighter, number, path, stroke  # noqa: E402

SKINS = [
    {"skin": "#ffe2d0", "eyes": "#3d8fe0", "hair": "#ffcf5c", "back": "long", "front": "straight", "lips": "#f06a8a"},
    {"skin": "#e7b088", "eyes": "#2fa56a", "hair": "#a0522d", "back": "ponytail", "front": "swept", "lips": "#e0506e"},
    {"skin": "#9a6444", "eyes": "#d08a22", "hair": "#33223a", "back": "puffs", "front": "scallop", "lips": "#d2486a"},
]

FACE_CX, FACE_CY, FACE_RX, FACE_RY = 256, 268, 172, 192


def skin_fill(svg, skin):
    return svg.radial([lighter(skin, 0.3), skin, darker(skin, 0.08)], 45, 38, 70)


# --- Head ----------------------------------------------------------------------------------

def ears(svg, skin):
    parts = []
    for rect in (rig.FACE["leftEar"], rig.FACE["rightEar"]):
        cx, cy = rect.centre
        parts.append(ellipse(cx, cy, rect.w / 2, rect.h / 2, skin_fill(svg, skin)))
        inward = 6 if cx < 256 else -6
        parts.append(curve(f"M {number(cx - inward)} {number(cy - 22)} Q {number(cx + inward * 2)} {number(cy)} "
                           f"{number(cx - inward)} {number(cy + 22)}", darker(skin, 0.25), 3))
    return "".join(parts)


def brows(colour):
    parts = []
    for rect in (rig.FACE["leftBrow"], rig.FACE["rightBrow"]):
        x, y, w, h = rect.x, rect.y, rect.w, rect.h
        parts.append(f'<path d="M {number(x + 6)} {number(y + h - 4)} Q {number(x + w / 2)} {number(y - 4)} '
                     f'{number(x + w - 6)} {number(y + h - 6)}" fill="none" {stroke(9, darker(colour, 0.35))}/>')
    return "".join(parts)


def mouth(lips):
    r = rig.FACE["mouth"]
    left, right, top = r.x + 16, r.right - 16, r.y + 12
    return (f'<path d="M {number(left)} {number(top)} Q {number(r.centre[0])} {number(r.bottom + 6)} {number(right)} {number(top)} '
            f'Q {number(r.centre[0])} {number(top + 12)} {number(left)} {number(top)} Z" fill="{lips}" {stroke(4)}/>')


def smile(lips):
    """Her mouth open in a happy smile, inside the same landmark as the mouth at rest: the corners
    lifted, a row of teeth under the upper lip and the tip of her tongue."""
    r = rig.FACE["mouth"]
    left, right, corner = r.x + 8, r.right - 8, r.y + 8
    cx = r.centre[0]
    opening = (f"M {number(left)} {number(corner)} Q {number(cx)} {number(corner + 10)} {number(right)} {number(corner)} "
               f"Q {number(cx)} {number(corner + 56)} {number(left)} {number(corner)} Z")
    teeth = (f"M {number(left + 5)} {number(corner + 2)} Q {number(cx)} {number(corner + 12)} {number(right - 5)} {number(corner + 2)} "
             f"Q {number(cx)} {number(corner + 22)} {number(left + 5)} {number(corner + 2)} Z")
    return (f'<path d="{opening}" fill="#8a2846"/>'
            + f'<path d="{teeth}" fill="#ffffff"/>'
            + ellipse(cx, corner + 20, 15, 5, "#ff7a9a", outline=False)
            + f'<path d="{opening}" fill="none" {stroke(4, darker(lips, 0.35))}/>')


def cheeks():
    return "".join(ellipse(r.centre[0], r.centre[1], r.w / 2, r.h / 2.6, "#ff8fa8", 'opacity="0.45"', outline=False)
                   for r in (rig.FACE["leftCheek"], rig.FACE["rightCheek"]))


def neck(svg, skin):
    r = rig.FACE["neck"]
    return (path(f"M {number(r.x + 10)} {number(r.y)} L {number(r.x + 6)} {number(r.bottom)} "
                 f"L {number(r.right - 6)} {number(r.bottom)} L {number(r.right - 10)} {number(r.y)} Z", skin_fill(svg, skin))
            + ellipse(r.centre[0], r.y + 10, r.w / 2 - 8, 18, darker(skin, 0.12), 'opacity="0.6"', outline=False))


def head(svg, look):
    """Face without eyes and nose: the figure's head sprite and the close-up's base."""
    skin = look["skin"]
    return "".join([
        ears(svg, skin),
        ellipse(FACE_CX, FACE_CY, FACE_RX, FACE_RY, skin_fill(svg, skin)),
        cheeks(),
        brows(look["hair"]),
        mouth(look["lips"]),
    ])


def nose(svg, skin):
    r = rig.FACE["nose"]
    cx, cy = r.centre
    return (ellipse(cx, cy + 4, r.w / 2 - 4, r.h / 2 - 6, darker(skin, 0.1), 'opacity="0.55"', outline=False)
            + f'<path d="M {number(cx - 9)} {number(cy + 8)} Q {number(cx)} {number(cy + 15)} {number(cx + 9)} {number(cy + 8)}" '
              f'fill="none" {stroke(4, darker(skin, 0.4))}/>')


def nose_sprite(svg, skin):
    return nose(svg, skin)


# --- Eyes: drawn in a 104 x 84 box (the eye landmark); symmetric, so one sprite serves both ---

def eye_open(svg, colour):
    iris = svg.radial([lighter(colour, 0.55), colour, darker(colour, 0.35)], 50, 35, 60)
    lashes = "".join(f'<path d="M {number(x)} {number(y)} l {number(dx)} {number(dy)}" fill="none" {stroke(5)}/>'
                     for x, y, dx, dy in ((20, 22, -10, -10), (52, 10, 0, -9), (84, 22, 10, -10)))
    return "".join([
        ellipse(52, 46, 40, 32, "#ffffff"),
        circle(52, 48, 25, iris, outline=False),
        circle(52, 50, 11, "#2a1f33", outline=False),
        circle(42, 38, 8, "#ffffff", outline=False),
        circle(62, 58, 4, "#ffffff", outline=False),
        f'<path d="M 10 44 Q 52 0 94 44" fill="none" {stroke(8)}/>',
        lashes,
    ])


def eye_closed(svg):
    lashes = "".join(f'<path d="M {number(x)} {number(y)} l {number(dx)} {number(dy)}" fill="none" {stroke(5)}/>'
                     for x, y, dx, dy in ((24, 55, -8, 9), (52, 62, 0, 10), (80, 55, 8, 9)))
    return "".join([
        f'<path d="M 12 44 Q 52 74 92 44" fill="none" {stroke(8)}/>',
        lashes,
    ])


def eye_in_place(svg, draw, rect):
    """An eye drawn at its landmark inside the face canvas."""
    return group(draw(svg), f"translate({number(rect.x)} {number(rect.y)}) scale({number(rect.w / 104)} {number(rect.h / 84)})")


# --- Hair (face-canvas units) ---------------------------------------------------------------

def hair_fill(svg, colour):
    return svg.linear([lighter(colour, 0.3), colour, darker(colour, 0.2)], 0, 0, 30, 100)


def hair_shine(colour):
    return (f'<path d="M 150 70 Q 256 30 362 70" fill="none" stroke="{lighter(colour, 0.55)}" '
            f'stroke-width="12" stroke-linecap="round" opacity="0.8"/>')


FRONT_STYLES = ["straight", "swept", "scallop", "middle", "side", "curly", "short", "heart"]
BACK_STYLES = ["long", "ponytail", "puffs", "bob", "pigtails", "braid", "bun", "wavy", "curls", "buns"]


def front_hair(svg, colour, style):
    """The scalp cap and fringe, drawn over the face; stops above the ears and brows."""
    side = "M 74 250 C 52 120 140 28 256 28 C 372 28 460 120 438 250 "
    fringes = {
        "straight": "Q 420 140 396 124 L 116 124 Q 92 140 74 250 Z",
        "swept": "Q 430 150 400 112 Q 300 100 200 140 Q 140 160 108 176 Q 84 200 74 250 Z",
        "scallop": ("Q 424 150 404 128 Q 372 150 346 118 Q 316 146 286 116 Q 256 146 226 116 "
                    "Q 196 146 166 118 Q 140 150 108 128 Q 88 150 74 250 Z"),
        "middle": "Q 420 160 370 120 Q 300 96 256 76 Q 212 96 142 120 Q 92 160 74 250 Z",
        "side": "Q 426 140 390 110 Q 320 96 300 80 Q 250 120 150 130 Q 100 150 74 250 Z",
        "curly": ("Q 436 170 410 140 Q 400 110 370 118 Q 350 96 318 112 Q 290 90 256 108 Q 222 90 194 112 "
                  "Q 162 96 142 118 Q 112 110 102 140 Q 76 170 74 250 Z"),
        "short": "Q 430 130 400 104 Q 256 84 112 104 Q 82 130 74 250 Z",
        "heart": "Q 424 150 390 120 Q 320 100 256 150 Q 192 100 122 120 Q 88 150 74 250 Z",
    }
    shape = side + fringes[style]
    return path(shape, hair_fill(svg, colour)) + hair_shine(colour)


def back_hair(svg, colour, style):
    """Everything of a hair style behind the head; may run below the canvas (canvas units)."""
    fill = hair_fill(svg, colour)
    dark = darker(colour, 0.18)
    backing = ellipse(256, 230, 200, 196, fill)
    shapes = {
        "long": path("M 60 210 C 40 420 40 640 70 800 Q 256 836 442 800 C 472 640 472 420 452 210 Z", fill),
        "ponytail": path("M 420 150 C 500 170 506 330 490 470 C 470 580 496 640 470 700 "
                         "C 430 620 440 520 450 430 C 460 330 430 250 400 200 Z", fill)
                    + circle(430, 168, 22, lighter(colour, 0.1)),
        "puffs": "".join(circle(256 + 210 * dx, 240 + 200 * dy, 64, fill)
                         for dx, dy in ((-0.95, 0.05), (0.95, 0.05), (-0.8, 0.55), (0.8, 0.55), (-0.55, -0.55),
                                        (0.55, -0.55), (0, -0.8), (-0.95, -0.3), (0.95, -0.3))),
        "bob": path("M 62 200 C 44 320 44 440 80 500 Q 150 520 180 470 L 332 470 Q 362 520 432 500 "
                    "C 468 440 468 320 450 200 Z", fill),
        "pigtails": "".join(path(f"M {number(256 + 150 * d)} 170 C {number(256 + 300 * d)} 200 {number(256 + 300 * d)} 420 "
                                 f"{number(256 + 250 * d)} 620 C {number(256 + 200 * d)} 500 {number(256 + 190 * d)} 340 "
                                 f"{number(256 + 150 * d)} 260 Z", fill)
                            + circle(256 + 206 * d, 200, 26, "#ff5c8a") for d in (-1, 1)),
        "braid": "".join(ellipse(430 + 8 * (i % 2), 250 + 62 * i, 40, 38, fill) for i in range(8))
                 + circle(432, 740, 18, "#ff5c8a"),
        "bun": circle(256, 30, 86, fill) + curve("M 180 40 Q 256 90 332 40", dark, 5),
        "wavy": path("M 60 210 C 20 330 80 400 40 500 C 10 600 80 660 60 760 Q 256 790 452 760 "
                     "C 432 660 502 600 472 500 C 432 400 492 330 452 210 Z", fill),
        "curls": "".join(circle(256 + dx, 200 + dy, 52, fill)
                         for dx, dy in ((-200, 60), (200, 60), (-210, 170), (210, 170), (-190, 280), (190, 280),
                                        (-170, 380), (170, 380), (-150, -60), (150, -60), (0, -120), (-90, -110), (90, -110))),
        "buns": "".join(circle(256 + 170 * d, 50, 66, fill) + f'<circle cx="{number(256 + 170 * d)}" cy="50" r="30" fill="none" {stroke(4, dark)}/>'
                        for d in (-1, 1)),
    }
    return backing + shapes[style]


# --- Body (screen units) -------------------------------------------------------------------

def tapered_limb(joints, widths, fill):
    """An arm or a leg as one outlined shape: it runs through the joints, as wide as `widths`
    says at each, with smooth sides and rounded ends."""
    left, right = [], []
    for index, (x, y) in enumerate(joints):
        before = joints[max(index - 1, 0)]
        after = joints[min(index + 1, len(joints) - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        half = widths[index] / 2
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))

    def side(points):
        # Through the midpoints, with each joint as the control: no corners at the joints.
        commands = []
        for a, b in zip(points[1:-1], points[2:]):
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            commands.append(f"Q {number(a[0])} {number(a[1])} {number(mid[0])} {number(mid[1])}")
        commands[-1] = f"Q {number(points[-2][0])} {number(points[-2][1])} {number(points[-1][0])} {number(points[-1][1])}"
        return " ".join(commands)

    first_mid = ((left[0][0] + left[1][0]) / 2, (left[0][1] + left[1][1]) / 2)
    back = right[::-1]
    back_mid = ((back[-1][0] + back[-2][0]) / 2, (back[-1][1] + back[-2][1]) / 2)
    d = (f"M {number(left[0][0])} {number(left[0][1])} L {number(first_mid[0])} {number(first_mid[1])} "
         + side([first_mid] + left[1:])
         + f" A {number(widths[-1] / 2)} {number(widths[-1] / 2)} 0 0 1 {number(back[0][0])} {number(back[0][1])} "
         + side(back[:-1] + [back_mid])
         + f" L {number(back[-1][0])} {number(back[-1][1])}"
         + f" A {number(widths[0] / 2)} {number(widths[0] / 2)} 0 0 0 {number(left[0][0])} {number(left[0][1])} Z")
    return path(d, fill)


HAND_SCALE = 1.2


def hand(svg, wrist, tip, skin, side):
    """A relaxed hand hanging from the wrist: a rounded palm, four fingers curling a little, each
    parted from the next, and the thumb in front, towards her body."""
    dx, dy = tip[0] - wrist[0], tip[1] - wrist[1]
    angle = math.degrees(math.atan2(dy, dx)) - 90
    fill = skin_fill(svg, skin)
    crease = darker(skin, 0.3)
    # Drawn pointing down from the wrist at the origin, then turned along the forearm; `s`
    # mirrors it so the thumb is always on the body's side.
    s = -side
    palm = (f"M {number(-14 * s)} -6 Q {number(-20 * s)} 14 {number(-17 * s)} 34 "
            f"Q {number(-14 * s)} 52 {number(-6 * s)} 56 Q {number(2 * s)} 60 {number(9 * s)} 55 "
            f"Q {number(17 * s)} 48 {number(18 * s)} 30 Q {number(19 * s)} 10 {number(13 * s)} -6 Z")
    thumb = (f"M {number(12 * s)} 8 Q {number(26 * s)} 18 {number(25 * s)} 32 "
             f"Q {number(24 * s)} 40 {number(17 * s)} 38 Q {number(13 * s)} 30 {number(8 * s)} 24 Z")
    fingers = curve(f"M {number(-9 * s)} 40 L {number(-9 * s)} 53 M {number(-2 * s)} 41 L {number(-2 * s)} 57 "
                    f"M {number(5 * s)} 40 L {number(5 * s)} 55", crease, 2.5)
    # The wrist's seam hidden, so hand and forearm read as one.
    seam = ellipse(0, -6, 10, 6, fill, outline=False)
    return group(path(palm, fill) + path(thumb, fill) + fingers + seam,
                 f"translate({number(wrist[0])} {number(wrist[1])}) rotate({number(angle)}) scale({HAND_SCALE})")


# Bare shoulders over a torso no wider than any dress below the armpits, so nothing of her body
# shows beside a dress as a strap would.
TORSO = ("M 452 660 Q 540 640 628 660 Q 642 674 616 704 L 600 866 Q 622 920 616 978 "
         "Q 540 1002 464 978 Q 458 920 480 866 L 464 704 Q 438 674 452 660 Z")
# The plain leotard under every outfit: a tube from the chest to the hips, narrower than every
# dress and top at each height, so nothing of it shows beside them; above it her shoulders are bare.
LEOTARD = ("M 476 708 Q 540 722 604 708 L 598 866 Q 618 920 614 974 Q 540 996 466 974 "
           "Q 462 920 482 866 Z")


def body(svg, look):
    """Torso and arms: a plain leotard on the torso, so no combination of clothes leaves her bare;
    over it round shoulders, an upper arm that narrows to the elbow, a forearm with a soft swell
    that tapers to the wrist, and relaxed hands at her sides. The arms lie over the torso, so
    each shoulder reads as one round joint."""
    skin = look["skin"]
    leotard = svg.linear(["#fff6e0", "#ffe7c4"], 0, 0, 0, 100)
    parts = [path(TORSO, skin_fill(svg, skin)),
             # The collarbones, faint, where the shoulders are bare.
             curve("M 488 668 Q 512 676 530 672 M 550 672 Q 568 676 592 668", darker(skin, 0.15), 2.5),
             path(LEOTARD, leotard),
             curve("M 484 716 Q 540 730 596 716", "#f2a7bd", 4)]
    for shoulder, tip, side in ((rig.LEFT_SHOULDER, rig.LEFT_HAND, -1), (rig.RIGHT_SHOULDER, rig.RIGHT_HAND, 1)):
        def at(fraction, outward=0.0):
            return (shoulder[0] + (tip[0] - shoulder[0]) * fraction + side * outward,
                    shoulder[1] + (tip[1] - shoulder[1]) * fraction)
        # The elbow sits a little out from the line, so the arm hangs with a natural bend.
        joints = [at(0.0), at(0.2, 4), at(0.45, 10), at(0.62, 8), at(0.8, 3), at(0.9)]
        parts.append(tapered_limb(joints, [54, 46, 34, 38, 30, 24], skin_fill(svg, skin)))
        elbow = at(0.45, 10)
        parts.append(curve(f"M {number(elbow[0] - 7)} {number(elbow[1])} Q {number(elbow[0])} {number(elbow[1] + 5)} "
                           f"{number(elbow[0] + 7)} {number(elbow[1])}", darker(skin, 0.2), 2.5))
        parts.append(hand(svg, at(0.9), (tip[0] + side * 4, tip[1] + 40), skin, side))
    return "".join(parts)


# Shoes and bare feet are drawn at this size about the foot's middle: a child's feet in
# proportion to her legs rather than a doll's.
FOOT_SCALE = 1.3


def foot_centre(ankle, side):
    return (ankle[0] + side * 8, ankle[1] + 24)


def at_foot_size(content, centre):
    cx, cy = centre
    return group(content, f"translate({number(cx)} {number(cy)}) scale({FOOT_SCALE}) translate({number(-cx)} {number(-cy)})")


def legs(svg, look):
    """Thighs that taper to the knee, a rounded calf, slim ankles and small feet turned out."""
    skin = look["skin"]
    parts = []
    for hip, ankle, toe in ((rig.LEFT_HIP, rig.LEFT_ANKLE, -1), (rig.RIGHT_HIP, rig.RIGHT_ANKLE, 1)):
        def at(fraction, outward=0.0):
            return (hip[0] + (ankle[0] - hip[0]) * fraction + toe * outward, hip[1] + (ankle[1] - hip[1]) * fraction)
        joints = [at(0.0), at(0.25, 2), at(0.5), at(0.64, 3), at(0.82), at(1.0)]
        foot = (f"M {number(ankle[0] - toe * 14)} {number(ankle[1] - 6)} "
                f"Q {number(ankle[0] - toe * 20)} {number(ankle[1] + 34)} {number(ankle[0] + toe * 6)} {number(ankle[1] + 38)} "
                f"L {number(ankle[0] + toe * 40)} {number(ankle[1] + 38)} "
                f"Q {number(ankle[0] + toe * 60)} {number(ankle[1] + 36)} {number(ankle[0] + toe * 56)} {number(ankle[1] + 20)} "
                f"Q {number(ankle[0] + toe * 44)} {number(ankle[1] + 6)} {number(ankle[0] + toe * 16)} {number(ankle[1] - 6)} Z")
        # The foot first: the leg's rounded end then reads as the ankle on top of it.
        parts.append(at_foot_size(path(foot, skin_fill(svg, skin)), foot_centre(ankle, toe)))
        parts.append(tapered_limb(joints, [80, 68, 50, 56, 38, 32], skin_fill(svg, skin)))
        knee = at(0.5)
        parts.append(curve(f"M {number(knee[0] - 10)} {number(knee[1] + 4)} Q {number(knee[0])} {number(knee[1] + 12)} "
                           f"{number(knee[0] + 10)} {number(knee[1] + 4)}", darker(skin, 0.22), 3))
    return "".join(parts)


def default_dress(svg):
    fill = svg.linear(["#ffd0e2", "#ff9cc2", "#f2739f"], 0, 0, 0, 100)
    return "".join([
        path("M 470 650 Q 540 700 610 650 L 620 700 L 604 872 Q 700 1080 724 1300 Q 540 1350 356 1300 "
             "Q 380 1080 476 872 L 460 700 Z", fill),
        curve("M 476 872 Q 540 900 604 872", "#ffffff", 10),
        "".join(circle(440 + 40 * i, 1296 + (8 if i % 2 else 0), 10, "#ffffff") for i in range(5)),
        path("M 540 874 m -20 0 l 20 -16 l 20 16 l -20 16 Z", "#ffffff"),
    ])


def default_shirt(svg):
    fill = svg.linear(["#ffffff", "#e6f2ff"], 0, 0, 0, 100)
    return (path("M 456 652 Q 540 700 624 652 L 676 720 L 640 750 L 628 730 L 612 880 Q 540 900 468 880 "
                 "L 452 730 L 440 750 L 404 720 Z", fill)
            + circle(540, 760, 18, "#ff8fb8", outline=False))
