"""Drawings of the dress-up items. Each function draws item number i of its category in the
units of the slot it is worn in (screen pixels, or face-canvas units for head wear), so a
sprite needs no offset: it fills its slot rectangle on the body template."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characters"))

import girl  # noqa: E402
import rig  # noqa: E402
from style import (PATTERNS, VARIANTS, circle, curve, darker, ellipse, fabric, heart_path, lighter,  # noqa: E402
                   number, path, polygon, star_points)


def variant(i, offset=0):
    _, base, shade, trim = VARIANTS[(i + offset) % len(VARIANTS)]
    return base, shade, trim


def pattern(i, offset=0):
    return PATTERNS[(i * 3 + offset) % len(PATTERNS)]


def bow(cx, cy, size, colour):
    s = size
    return (path(f"M {number(cx)} {number(cy)} L {number(cx - s)} {number(cy - s * 0.6)} L {number(cx - s)} {number(cy + s * 0.6)} Z", colour)
            + path(f"M {number(cx)} {number(cy)} L {number(cx + s)} {number(cy - s * 0.6)} L {number(cx + s)} {number(cy + s * 0.6)} Z", colour)
            + circle(cx, cy, s * 0.28, darker(colour, 0.15)))


def flower(cx, cy, size, petal, middle="#ffd23f"):
    petals = "".join(circle(cx + size * 0.55 * math.cos(a), cy + size * 0.55 * math.sin(a), size * 0.42, petal)
                     for a in (k * 2 * math.pi / 5 - math.pi / 2 for k in range(5)))
    return petals + circle(cx, cy, size * 0.35, middle)


# --- Hats, in face-canvas units (head top about y 28, ears at y 250) -------------------------

def hat(svg, i):
    base, shade, trim = variant(i, 2)
    fill = svg.linear([lighter(base, 0.3), base, shade])
    kind = i % 10
    if kind == 0:   # sun hat with a flower
        return (ellipse(256, 96, 196, 40, fill) + path("M 150 96 Q 150 -20 256 -24 Q 362 -20 362 96 Z", fill)
                + path("M 152 70 Q 256 90 360 70 L 360 92 Q 256 110 152 92 Z", trim) + flower(330, 78, 30, "#ff6fa5"))
    if kind == 1:   # beanie with a pompom
        return (path("M 80 120 Q 70 -40 256 -50 Q 442 -40 432 120 Z", fabric(svg, "stripes", base, shade, trim, 1.6))
                + path("M 70 96 L 442 96 Q 448 130 440 140 L 72 140 Q 64 130 70 96 Z", shade) + circle(256, -60, 44, trim))
    if kind == 2:   # baseball cap
        return (path("M 90 110 Q 90 -20 256 -26 Q 422 -20 422 110 Z", fill)
                + path("M 250 106 Q 380 90 470 126 Q 380 140 250 126 Z", shade) + circle(256, -24, 14, trim)
                + polygon(star_points(256, 50, 34, 15), trim))
    if kind == 3:   # tiara
        return (path("M 110 120 L 140 40 L 190 90 L 256 -10 L 322 90 L 372 40 L 402 120 Q 256 96 110 120 Z",
                     svg.linear(["#fff4a8", "#ffcf3f", "#e09a10"]))
                + circle(256, 50, 20, base) + circle(170, 94, 11, trim) + circle(342, 94, 11, trim))
    if kind == 4:   # witch-style pointed hat
        return (ellipse(256, 104, 200, 34, shade) + path("M 140 104 L 300 -180 Q 320 -160 372 104 Z", fill)
                + path("M 150 80 L 364 80 L 368 104 L 146 104 Z", trim) + polygon(star_points(270, 10, 26, 11), "#ffd23f"))
    if kind == 5:   # big bow headband
        return curve("M 90 150 Q 256 -10 422 150", shade, 22) + bow(256, 40, 96, base)
    if kind == 6:   # beret
        # Worn a little to the side, but inside the hat area: wider, its left edge was cut off.
        return (ellipse(248, 50, 188, 76, fabric(svg, "dots", base, shade, trim, 1.5))
                + path("M 110 96 Q 256 140 402 96", "none") + circle(248, -28, 14, shade))
    if kind == 7:   # bunny ears headband
        ear = lambda x, tilt: (ellipse(x, -40, 46, 120, base, f'transform="rotate({tilt} {x} 60)"')
                               + ellipse(x, -30, 22, 90, "#ffc2d6", f'transform="rotate({tilt} {x} 60)"', outline=False))
        return ear(186, -12) + ear(326, 12) + curve("M 90 150 Q 256 -6 422 150", shade, 22)
    if kind == 8:   # flower wreath
        return (curve("M 80 140 Q 256 -4 432 140", "#3cc46a", 16)
                + "".join(flower(256 + 170 * math.cos(a), 150 - 130 * math.sin(a), 28, VARIANTS[k][1])
                          for k, a in enumerate(math.radians(d) for d in (170, 145, 120, 90, 60, 35, 10))))
    return (ellipse(256, 104, 210, 36, shade) + path("M 150 104 L 160 -50 Q 256 -80 352 -50 L 362 104 Z", fill)
            + path("M 154 60 L 358 60 L 360 96 L 152 96 Z", trim) + flower(256, 78, 22, "#ff6fa5"))   # top hat


# --- Tops (corset slot), screen units: shoulders y 648, waist y 872 ---------------------------

def corset(svg, i):
    base, shade, trim = variant(i, 1)
    cloth = fabric(svg, pattern(i), base, shade, trim)
    kind = i % 5
    if kind == 0:   # laced corset
        body = path("M 470 690 Q 540 670 610 690 L 604 872 Q 620 920 612 940 Q 540 960 468 940 Q 460 920 476 872 Z", cloth)
        laces = "".join(curve(f"M 526 {y} L 554 {y + 22}", trim, 5) + curve(f"M 554 {y} L 526 {y + 22}", trim, 5)
                        for y in range(704, 920, 36))
        return body + laces + curve("M 470 690 Q 540 720 610 690", trim, 8)
    if kind == 1:   # tee with short sleeves
        return (path("M 456 652 Q 540 700 624 652 L 666 716 L 634 744 L 622 726 L 612 900 Q 540 920 468 900 "
                     "L 458 726 L 446 744 L 414 716 Z", cloth) + polygon(star_points(540, 790, 40, 17), trim))
    if kind == 2:   # ruffled blouse
        ruffle = "".join(circle(x, 906, 16, lighter(base, 0.4)) for x in range(474, 610, 22))
        return (path("M 456 652 Q 540 690 624 652 L 614 900 Q 540 916 466 900 Z", cloth)
                + ruffle + bow(540, 680, 26, trim))
    if kind == 3:   # sailor top
        return (path("M 456 652 L 624 652 L 660 720 L 630 740 L 612 900 Q 540 916 468 900 L 450 740 L 420 720 Z", cloth)
                + path("M 470 652 L 540 740 L 610 652 L 640 700 L 540 770 L 440 700 Z", "#ffffff")
                + bow(540, 760, 30, "#e8283c"))
    return (path("M 462 660 Q 540 640 618 660 L 612 880 Q 540 900 468 880 Z", cloth)     # halter with a heart
            + curve("M 470 662 L 520 600 M 610 662 L 560 600", shade, 10) + path(heart_path(540, 770, 60), trim))


# --- Skirts (pants slot): waist y 872, hem about y 1240 ---------------------------------------

def skirt(svg, i):
    base, shade, trim = variant(i, 4)
    cloth = fabric(svg, pattern(i, 2), base, shade, trim)
    kind = i % 5
    band = path("M 474 862 Q 540 876 606 862 L 608 896 Q 540 910 472 896 Z", shade)
    if kind == 0:   # tutu
        layers = "".join(path("M 470 890 " + " ".join(f"L {number(x)} {number(1080 + 20 * (k % 2) - 30 * layer)}"
                                                      for k, x in enumerate(range(400, 700, 20))) + " L 610 890 Z",
                              lighter(base, 0.15 * layer)) for layer in (0, 1))
        return layers + band
    if kind == 1:   # pleated
        body = path("M 472 890 L 610 890 L 680 1150 L 400 1150 Z", cloth)
        pleats = "".join(curve(f"M {number(540 + d * 0.5)} 896 L {number(540 + d)} 1146", shade, 4) for d in (-100, -50, 0, 50, 100))
        return body + pleats + band
    if kind == 2:   # long flowing skirt
        return (path("M 472 890 L 610 890 Q 660 1060 690 1250 Q 540 1280 390 1250 Q 420 1060 472 890 Z", cloth)
                + curve("M 400 1230 Q 540 1262 680 1230", trim, 8) + band)
    if kind == 3:   # shorts
        return (path("M 472 890 L 610 890 L 624 1080 L 548 1080 L 540 990 L 532 1080 L 456 1080 Z", cloth)
                + curve("M 460 1064 L 530 1064 M 550 1064 L 620 1064", trim, 8) + band)
    return (path("M 472 890 L 610 890 Q 680 980 690 1100 Q 540 1150 390 1100 Q 400 980 472 890 Z", cloth)   # puffy
            + "".join(circle(x, 1108 + (8 if k % 2 else 0), 12, trim) for k, x in enumerate(range(410, 680, 36)))
            + band)


# --- Dresses: shoulders y 648 to hem about y 1320 ----------------------------------------------

def dress(svg, i):
    base, shade, trim = variant(i, 0)
    cloth = fabric(svg, pattern(i, 5), base, shade, trim)
    kind = i % 5
    bodice = "M 470 650 Q 540 700 610 650 L 620 700 L 604 872 "
    if kind == 0:   # princess gown
        return (path(bodice + "Q 720 1060 736 1320 Q 540 1360 344 1320 Q 360 1060 476 872 L 460 700 Z", cloth)
                + "".join(curve(f"M {x} 1310 Q {x + 30} 1270 {x + 60} 1314", trim, 6) for x in range(356, 720, 60))
                + circle(436, 660, 26, lighter(base, 0.4)) + circle(644, 660, 26, lighter(base, 0.4))
                + polygon(star_points(540, 760, 26, 12), "#ffd23f"))
    if kind == 1:   # A-line with a belt and bow
        return (path(bodice + "Q 690 1080 712 1280 Q 540 1320 368 1280 Q 390 1080 476 872 L 460 700 Z", cloth)
                + path("M 478 860 L 602 860 L 604 892 L 476 892 Z", shade) + bow(540, 876, 34, trim))
    if kind == 2:   # tiered ruffle dress
        tiers = "".join(path(f"M {number(476 - 40 * t)} {number(872 + 140 * t)} L {number(604 + 40 * t)} {number(872 + 140 * t)} "
                             f"L {number(644 + 40 * t)} {number(1012 + 140 * t)} Q 540 {number(1036 + 140 * t)} "
                             f"{number(436 - 40 * t)} {number(1012 + 140 * t)} Z", lighter(base, 0.12 * t)) for t in (2, 1, 0))
        return path(bodice + "L 476 872 L 460 700 Z", cloth) + tiers
    if kind == 3:   # sailor dress
        return (path(bodice + "L 700 1270 Q 540 1296 380 1270 L 476 872 L 460 700 Z", cloth)
                + path("M 470 650 L 540 740 L 610 650 L 636 700 L 540 780 L 444 700 Z", "#ffffff")
                + bow(540, 768, 30, "#e8283c") + curve("M 392 1240 Q 540 1268 688 1240", "#ffffff", 10))
    return (path(bodice + "Q 660 1100 650 1300 Q 540 1320 430 1300 Q 420 1100 476 872 L 460 700 Z", cloth)   # long slim
            + "".join(path(heart_path(540 + dx, 740 + dy, 26), trim) for dx, dy in ((0, 0), (-30, 30), (30, 30))))


# --- Socks and shoes, one leg at a time: side -1 left leg, +1 right leg ------------------------

def leg_centre(side):
    hip, ankle = (rig.LEFT_HIP, rig.LEFT_ANKLE) if side < 0 else (rig.RIGHT_HIP, rig.RIGHT_ANKLE)
    return hip, ankle


def sock(svg, i, side):
    base, shade, trim = variant(i, 3)
    _, ankle = leg_centre(side)
    cx = ankle[0] - 2 * side
    toe = ankle[0] + side * 8
    top = 1446 if i % 3 != 2 else 1600           # knee-high, or ankle socks
    cloth = fabric(svg, ["stripes", "dots", "plain", "hearts", "stars", "checks"][i % 6], base, shade, trim, 0.8)
    foot = girl.at_foot_size(ellipse(toe, 1724, 40, 25, cloth), girl.foot_centre(ankle, side))
    shaft = path(f"M {number(cx - 28)} {top} L {number(cx + 28)} {top} L {number(ankle[0] + 23)} 1716 "
                 f"L {number(ankle[0] - 23)} 1716 Z", cloth)
    cuff = path(f"M {number(cx - 30)} {top - 4} L {number(cx + 30)} {top - 4} L {number(cx + 29)} {top + 22} L {number(cx - 29)} {top + 22} Z", trim)
    frill = "".join(circle(cx - 24 + 12 * k, top - 6, 7, lighter(trim, 0.3)) for k in range(5)) if i % 4 == 1 else ""
    return foot + shaft + cuff + frill


def profile(points_local, centre, side):
    """Shoe outlines are drawn toe-outward; side mirrors the local x axis."""
    cx, cy = centre
    return [(cx + side * x, cy + y) for x, y in points_local]


def shoe_path(commands, centre, side):
    """commands: list of (letter, [(x, y), ...]) in local units, mirrored by side."""
    parts = []
    for letter, pairs in commands:
        parts.append(letter + " " + " ".join(f"{number(x)} {number(y)}" for x, y in profile(pairs, centre, side)))
    return " ".join(parts) + " Z"


def shoe(svg, i, side):
    _, ankle = leg_centre(side)
    return girl.at_foot_size(shoe_at_doll_size(svg, i, side), girl.foot_centre(ankle, side))


def shoe_at_doll_size(svg, i, side):
    base, shade, trim = variant(i, 5)
    fill = svg.linear([lighter(base, 0.35), base, shade])
    _, ankle = leg_centre(side)
    foot = (ankle[0] + side * 8, 1724)
    kind = i % 5
    upper = [("M", [(-34, -22)]), ("L", [(-38, 22)]), ("L", [(48, 22)]), ("Q", [(56, 0), (30, -8)]),
             ("Q", [(8, -14), (0, -24)])]
    low = [("M", [(-36, -6)]), ("L", [(-38, 22)]), ("L", [(48, 22)]), ("Q", [(56, 2), (30, -4)]),
           ("Q", [(0, -8), (-36, -6)])]
    boot = [("M", [(-30, -62)]), ("L", [(10, -62)]), ("L", [(10, -14)]), ("Q", [(50, -8), (52, 22)]),
            ("L", [(-38, 22)]), ("Z", [])]
    sole = path(shoe_path([("M", [(-40, 16)]), ("L", [(50, 16)]), ("Q", [(54, 30), (44, 30)]), ("L", [(-38, 30)]),
                           ("Q", [(-44, 28), (-40, 16)])], foot, side), "#ffffff" if kind == 0 else shade)
    if kind == 0:   # sneaker with laces
        return (path(shoe_path(upper, foot, side), fill) + sole
                + curve(" ".join(f"M {number(x1)} {number(y1)} L {number(x2)} {number(y2)}"
                                 for (x1, y1), (x2, y2) in zip(profile([(4, -16), (14, -10)], foot, side),
                                                               profile([(12, -20), (24, -12)], foot, side))), "#ffffff", 5))
    if kind == 1:   # ballet flat with a bow
        (bx, by), = profile([(26, -6)], foot, side)
        return path(shoe_path(low, foot, side), fill) + sole + bow(bx, by, 12, trim)
    if kind == 2:   # boot
        (tx, ty), = profile([(-10, -56)], foot, side)
        return (path(shoe_path(boot, foot, side).replace(" Z Z", " Z"), fill) + sole
                + path(shoe_path([("M", [(-34, -66)]), ("L", [(14, -66)]), ("L", [(14, -48)]), ("L", [(-34, -48)])], foot, side), trim))
    if kind == 3:   # sandal: straps over the bare foot
        (fx, fy) = foot
        return (sole + curve(f"M {number(fx - 30)} 1730 Q {number(fx)} 1700 {number(fx + 30)} 1730", base, 10)
                + curve(f"M {number(ankle[0] - 24)} 1708 L {number(ankle[0] + 24)} 1708", base, 10) + flower(fx, 1716, 12, trim))
    (sx, sy), = profile([(-6, -10)], foot, side)   # mary jane with a strap
    return (path(shoe_path(upper, foot, side), fill) + sole
            + curve(" ".join(f"M {number(a)} {number(b)}" if k == 0 else f"L {number(a)} {number(b)}"
                             for k, (a, b) in enumerate(profile([(-30, -14), (14, -16)], foot, side))), shade, 7)
            + circle(sx, sy, 6, trim))


# --- Bracelets: on the left wrist, arm running up to the right -------------------------------

WRIST = (377, 978)


def bracelet(svg, i):
    base, shade, trim = variant(i, 6)
    x, y = WRIST
    tilt = 'transform="rotate(-13 377 978)"'
    kind = i % 4
    if kind == 0:   # beads
        return "".join(circle(x + 30 * math.cos(a), y + 12 * math.sin(a), 9, VARIANTS[(i + k) % 10][1])
                       for k, a in enumerate(math.radians(d) for d in range(0, 360, 36)))
    if kind == 1:   # bangle
        return (f'<ellipse cx="{x}" cy="{y}" rx="32" ry="13" fill="none" stroke="#5a3a4a" stroke-width="16" {tilt}/>'
                f'<ellipse cx="{x}" cy="{y}" rx="32" ry="13" fill="none" stroke="{base}" stroke-width="10" {tilt}/>')
    if kind == 2:   # charm bracelet
        return (f'<ellipse cx="{x}" cy="{y}" rx="30" ry="12" fill="none" stroke="{shade}" stroke-width="6" {tilt}/>'
                + path(heart_path(x - 8, y + 24, 22), base) + polygon(star_points(x + 18, y + 22, 12, 5), trim if trim != "#ffffff" else "#ffd23f"))
    return (f'<ellipse cx="{x}" cy="{y}" rx="31" ry="12" fill="none" stroke="{shade}" stroke-width="8" {tilt}/>'
            + flower(x, y + 10, 16, base))


# --- Bags: hanging from the right hand -------------------------------------------------------

def bag(svg, i):
    base, shade, trim = variant(i, 7)
    cloth = fabric(svg, pattern(i, 1), base, shade, trim)
    hx, hy = rig.RIGHT_HAND
    kind = i % 5
    handle = curve(f"M {hx - 40} 1060 Q {hx} 960 {hx + 40} 1060", shade, 10)
    if kind == 0:   # handbag
        return handle + path(f"M {hx - 70} 1060 L {hx + 70} 1060 L {hx + 84} 1180 Q {hx} 1196 {hx - 84} 1180 Z", cloth) + bow(hx, 1080, 20, trim)
    if kind == 1:   # heart purse
        return handle + path(heart_path(hx, 1120, 150), cloth)
    if kind == 2:   # round purse
        return handle + circle(hx, 1120, 72, cloth) + circle(hx, 1120, 24, trim)
    if kind == 3:   # basket with flowers
        weave = svg.pattern(20, f'<rect width="20" height="20" fill="#e0a060"/><rect width="10" height="10" fill="#c07a3a"/>'
                                f'<rect x="10" y="10" width="10" height="10" fill="#c07a3a"/>')
        return (curve(f"M {hx - 60} 1080 Q {hx} 960 {hx + 60} 1080", "#a0622a", 10)
                + flower(hx - 30, 1072, 20, base) + flower(hx + 28, 1068, 18, trim)
                + path(f"M {hx - 80} 1080 L {hx + 80} 1080 L {hx + 64} 1186 L {hx - 64} 1186 Z", weave))
    return (handle + path(f"M {hx - 76} 1060 L {hx + 76} 1060 L {hx + 76} 1170 Q {hx} 1190 {hx - 76} 1170 Z", cloth)   # star satchel
            + path(f"M {hx - 76} 1060 L {hx + 76} 1060 L {hx + 76} 1100 Q {hx} 1130 {hx - 76} 1100 Z", shade)
            + polygon(star_points(hx, 1140, 24, 10), "#ffd23f"))
