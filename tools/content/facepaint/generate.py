"""Face-paint designs (512 x 512, drawn on the face landmarks, clear elsewhere), earrings and
necklaces, the face-paint definitions text and its mappings."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dressup"))

import catalogue  # noqa: E402
import rig        # noqa: E402
import style      # noqa: E402
from clothes import flower  # noqa: E402
from style import VARIANTS, circle, curve, darker, ellipse, heart_path, lighter, number, path, polygon, star_points  # noqa: E402

F = rig.FACE
LEFT_EYE, RIGHT_EYE = F["leftEye"].centre, F["rightEye"].centre
LEFT_CHEEK, RIGHT_CHEEK = F["leftCheek"].centre, F["rightCheek"].centre
FOREHEAD, NOSE, MOUTH, CHIN = F["forehead"].centre, F["nose"].centre, F["mouth"].centre, F["chin"].centre


def colours(i, offset=0):
    _, base, shade, trim = VARIANTS[(i * 3 + offset) % len(VARIANTS)]
    return base, shade, trim


def mirrored(draw):
    """Most paint is symmetric about the nose line."""
    return draw(-1) + draw(1)


def glitter(points_list, colour="#ffffff"):
    return "".join(polygon(star_points(x, y, r, r * 0.35, 4), colour, outline=False) for x, y, r in points_list)


def on_face(svg, content):
    """Paint stays on the skin: clipped just inside the face's outline, so it never lies over
    the hair or the outline. It covers the eyelids too; the eye pictures are drawn above the
    paint, so a blink shows the design on the closed lid instead of a bare patch."""
    oval = F["faceOval"]
    inset = style.OUTLINE_WIDTH + 1
    clip = svg.clip(ellipse(oval.centre[0], oval.centre[1], oval.w / 2 - inset, oval.h / 2 - inset, "#000", outline=False))
    return f'<g clip-path="{clip}">{content}</g>'


# --- Designs: each function (svg, i) -> SVG in face-canvas units ------------------------------

def butterfly(svg, i):
    base, shade, trim = colours(i)
    wing = lambda d: (path(f"M 256 250 C {256 + d * 60} 120 {256 + d * 210} 120 {256 + d * 200} 250 "
                           f"C {256 + d * 196} 300 {256 + d * 100} 300 256 276 Z",
                           svg.radial([trim, base, shade], 50 + d * 20, 50, 60))
                      + path(f"M 256 280 C {256 + d * 90} 290 {256 + d * 170} 320 {256 + d * 150} 380 "
                             f"C {256 + d * 120} 420 {256 + d * 60} 360 256 300 Z", svg.radial([trim, shade], 50, 40, 70))
                      + circle(256 + d * 150, 200 if i % 2 else 340, 16, trim))
    body = (ellipse(256, 290, 12, 70, "#5a3a4a", outline=False)
            + curve("M 252 224 Q 236 180 220 172 M 260 224 Q 276 180 292 172", "#5a3a4a", 5))
    return mirrored(wing) + body + glitter([(180, 200, 10), (330, 330, 8), (300, 190, 9)])


def flowers(svg, i):
    base, shade, trim = colours(i, 1)
    spots = [(LEFT_CHEEK, 40), (RIGHT_CHEEK, 30)] if i % 2 == 0 else [(RIGHT_CHEEK, 40), (FOREHEAD, 30)]
    if i == 3:
        spots = [((x, 150 - 50 * math.sin(math.radians(a))), 20) for x, a in zip(range(140, 400, 40), range(0, 181, 28))]
    vine = curve(f"M {spots[0][0][0] - 30} {spots[0][0][1] + 40} Q {spots[0][0][0]} {spots[0][0][1] + 70} "
                 f"{spots[0][0][0] + 40} {spots[0][0][1] + 50}", "#3cc46a", 8) if i != 3 else ""
    return vine + "".join(flower(x, y, size, VARIANTS[(i + k * 2) % 10][1], trim if trim != "#ffffff" else "#ffd23f")
                                   for k, ((x, y), size) in enumerate(spots))


def hearts(svg, i):
    base, shade, trim = colours(i, 2)
    fill = svg.radial([lighter(base, 0.4), base, shade], 40, 35, 65)
    layouts = [
        [(LEFT_CHEEK, 70), (RIGHT_CHEEK, 70)],
        [(LEFT_CHEEK, 56), ((LEFT_CHEEK[0] - 30, LEFT_CHEEK[1] - 50), 30), ((LEFT_CHEEK[0] + 10, LEFT_CHEEK[1] + 50), 24)],
        [(FOREHEAD, 90), (LEFT_CHEEK, 34), (RIGHT_CHEEK, 34)],
        [(LEFT_EYE, 150), (RIGHT_EYE, 150)],
        [((256 + 120 * math.cos(a), 260 + 150 * math.sin(a)), 28) for a in (math.radians(d) for d in range(200, 341, 28))],
    ]
    if i == 3:   # heart-shaped eye rims
        return "".join(f'<path d="{heart_path(x, y + 10, size)}" fill="none" {style.stroke(18, base)}/>' for (x, y), size in layouts[3])
    return "".join(path(heart_path(x, y, size), fill) for (x, y), size in layouts[i]) + glitter([(LEFT_CHEEK[0] - 16, LEFT_CHEEK[1] - 14, 8)])


def stars(svg, i):
    base, shade, trim = colours(i, 3)
    gold = svg.radial(["#fff7b0", "#ffd23f", "#f0a020"], 45, 40, 65)
    fill = gold if i % 2 == 0 else svg.radial([lighter(base, 0.4), base, shade], 45, 40, 65)
    layouts = [
        [(RIGHT_EYE[0] + 40, RIGHT_EYE[1] - 40, 60), (RIGHT_EYE[0] + 70, RIGHT_EYE[1] + 40, 30), (RIGHT_EYE[0] - 10, RIGHT_EYE[1] - 90, 24)],
        [(LEFT_CHEEK[0], LEFT_CHEEK[1], 44), (RIGHT_CHEEK[0], RIGHT_CHEEK[1], 44), (FOREHEAD[0], FOREHEAD[1], 50)],
        [(x, 140 - 30 * math.sin(math.radians(a)), 26) for x, a in zip(range(150, 380, 45), range(0, 181, 36))],
        [(LEFT_EYE[0], LEFT_EYE[1], 110)],
    ]
    if i == 3:   # a big star around one eye, leaving the eye clear
        x, y, r = layouts[3][0]
        return (f'<polygon points="{style.points(star_points(x, y, r, r * 0.55))}" fill="none" {style.stroke(20, base)}/>'
                + glitter([(x + 80, y - 70, 12)]))
    return "".join(polygon(star_points(x, y, r, r * 0.45), fill) for x, y, r in layouts[i])


def animal(svg, i):
    """Whiskers on the cheeks and a nose tip; the animal decides the colours and ears."""
    nose_x, nose_y = NOSE
    whiskers = lambda colour: mirrored(lambda d: "".join(
        curve(f"M {nose_x + d * 50} {nose_y + 20 + k * 14} Q {nose_x + d * 110} {nose_y + 10 + k * 22} "
              f"{nose_x + d * 170} {nose_y + k * 30}", colour, 6) for k in (-1, 0, 1)))
    if i == 0:   # cat
        return (whiskers("#3b3357") + path(heart_path(nose_x, nose_y + 6, 40), "#ff8fb8")
                + mirrored(lambda d: "".join(circle(nose_x + d * (62 + 16 * k), nose_y + 46 + 6 * (k % 2), 5, "#3b3357",
                                                    outline=False) for k in range(3))))
    if i == 1:   # tiger stripes
        stripes = mirrored(lambda d: "".join(path(f"M {256 + d * 170} {y} Q {256 + d * 120} {y + 8} {256 + d * 100} {y + 24} "
                                                  f"Q {256 + d * 130} {y + 18} {256 + d * 170} {y + 20} Z", "#3b3357", outline=False)
                                             for y in (300, 340, 380)))
        brow = "".join(path(f"M {x} 120 Q {x + 10} 150 {x + 4} 180 Q {x - 4} 150 {x} 120 Z", "#3b3357", outline=False) for x in (230, 256, 282))
        return (ellipse(nose_x, nose_y + 4, 34, 24, "#ff9a3c", outline=False) + stripes + brow
                + ellipse(nose_x, nose_y, 16, 11, "#3b3357", outline=False))
    if i == 2:   # puppy
        return (whiskers("#8a5a3c") + ellipse(nose_x, nose_y + 2, 24, 18, "#3b3357", outline=False)
                + ellipse(LEFT_EYE[0] - 6, LEFT_EYE[1] + 4, 70, 62, "#8a5a3c", 'opacity="0.85"', outline=False)
                + curve(f"M {nose_x} {nose_y + 20} L {nose_x} {nose_y + 44}", "#3b3357", 6))
    if i == 3:   # bunny
        return (whiskers("#b48cff") + path(heart_path(nose_x, nose_y + 4, 36), "#ff8fb8")
                + path(f"M {nose_x - 18} {MOUTH[1] + 4} L {nose_x + 18} {MOUTH[1] + 4} L {nose_x + 16} {MOUTH[1] + 34} "
                       f"L {nose_x - 16} {MOUTH[1] + 34} Z", "#ffffff"))
    # panda
    return (mirrored(lambda d: ellipse(256 + d * 74, 276, 64, 52, "#3b3357",
                                       f'transform="rotate({d * 20} {256 + d * 74} 276)"', outline=False))
            + ellipse(nose_x, nose_y + 2, 20, 14, "#3b3357", outline=False))


def rainbow(svg, i):
    bands = ["#ff5c6c", "#ffac4d", "#ffe066", "#7fe0ad", "#7cc4ff", "#b99bff"]
    if i == 1:
        bands = bands[::-1]
    if i == 2:   # small rainbows on both cheeks with clouds
        return mirrored(lambda d: "".join(
            f'<path d="M {256 + d * 88 - 50 + k * 8} 360 A {50 - k * 8} {50 - k * 8} 0 0 1 {256 + d * 88 + 50 - k * 8} 360" '
            f'fill="none" stroke="{colour}" stroke-width="9"/>' for k, colour in enumerate(bands))
            + circle(256 + d * 88 - 50, 362, 16, "#ffffff") + circle(256 + d * 88 + 50, 362, 16, "#ffffff"))
    if i == 3:   # rainbow tears running down one cheek
        x = LEFT_CHEEK[0]
        return "".join(curve(f"M {x - 30 + k * 12} 300 Q {x - 36 + k * 12} 360 {x - 24 + k * 12} 420", colour, 11)
                       for k, colour in enumerate(bands))
    # an arch over both eyes, over the brows
    return "".join(f'<path d="M {96 + k * 14} 290 A {160 - k * 14} {150 - k * 14} 0 0 1 {416 - k * 14} 290" '
                   f'fill="none" stroke="{colour}" stroke-width="14" stroke-linecap="round" opacity="0.9"/>'
                   for k, colour in enumerate(bands)) + circle(96, 296, 24, "#ffffff") + circle(416, 296, 24, "#ffffff")


def crown(svg, i):
    base, shade, trim = colours(i, 4)
    gold = svg.linear(["#fff4a8", "#ffcf3f", "#e09a10"])
    top = 96
    shapes = [
        [(170, 180), (170, top), (213, 140), (256, top - 20), (299, 140), (342, top), (342, 180)],
        [(180, 180), (190, top + 10), (223, 150), (256, top), (289, 150), (322, top + 10), (332, 180)],
        [(160, 180), (176, top + 20), (206, 130), (232, top), (256, 140), (280, top), (306, 130), (336, top + 20), (352, 180)],
        [(200, 180), (200, top + 20), (256, top - 10), (312, top + 20), (312, 180)],
    ]
    gems = "".join(circle(x, 160, 11, VARIANTS[(i + k * 3) % 10][1]) for k, x in enumerate(range(200, 320, 28)))
    return (polygon(shapes[i % 4], gold) + gems
            + circle(256, shapes[i % 4][len(shapes[i % 4]) // 2][1] + 8, 13, base)
            + glitter([(150, 120, 10), (362, 110, 12)]))


def sparkles(svg, i):
    palette = [["#ffffff", "#fff3a0", "#c2e3ff"], ["#ffc2d6", "#ff8fb8", "#ffffff"],
               ["#dccbff", "#b99bff", "#ffffff"], ["#c4f0d8", "#5fd6cf", "#fff3a0"]][i % 4]
    spots = {
        0: [(LEFT_EYE[0] - 60 + k * 18, LEFT_EYE[1] + 40 + (k % 2) * 18, 10 + (k % 3) * 4) for k in range(7)],
        1: [(x, y, 9 + (k % 3) * 5) for k, (x, y) in enumerate([(140, 330), (170, 360), (200, 320), (330, 320), (360, 360), (390, 330)])],
        2: [(256 + 110 * math.cos(math.radians(a)), 150 + 40 * math.sin(math.radians(a)), 10 + (k % 3) * 5)
            for k, a in enumerate(range(180, 361, 30))],
        3: [(RIGHT_EYE[0] + 70, RIGHT_EYE[1] - 60, 24), (RIGHT_EYE[0] + 90, RIGHT_EYE[1], 14), (RIGHT_EYE[0] + 60, RIGHT_EYE[1] + 50, 18),
            (LEFT_EYE[0] - 70, LEFT_EYE[1] - 60, 16), (LEFT_EYE[0] - 86, LEFT_EYE[1] + 10, 22)],
    }[i % 4]
    dots = "".join(circle(x + 14, y - 12, 4, palette[1], outline=False) for x, y, _ in spots)
    return "".join(polygon(star_points(x, y, r * 1.6, r * 0.45, 4), palette[k % 3]) for k, (x, y, r) in enumerate(spots)) + dots


DESIGNS = [
    ("Butterflies", "butterfly", butterfly, 4),
    ("Flowers", "flower", flowers, 4),
    ("Hearts", "heart", hearts, 5),
    ("Stars", "star", stars, 4),
    ("AnimalFaces", "animal", animal, 5),
    ("Rainbows", "rainbow", rainbow, 4),
    ("Crowns", "crown", crown, 4),
    ("Sparkles", "sparkle", sparkles, 4),
]

# A design the salon leaves out of its list: the heart ring round the face covers the ears,
# where the earrings go. It stays in the definitions for other uses.
EXCLUDED = [("Hearts", ["heart_4"])]


# --- Earrings and necklaces: drawn in face-canvas units at their landmarks ---------------------

def earring(svg, i):
    r = F["leftEarring"]
    cx, top = r.centre[0], r.y + 4
    base, shade, trim = colours(i, 5)
    gold = svg.linear(["#fff4a8", "#ffcf3f", "#e09a10"])
    hook = circle(cx, top + 4, 7, gold)
    kind = i % 6
    if kind == 0:
        return hook + curve(f"M {cx} {top + 10} L {cx} {top + 40}", "#e09a10", 4) + circle(cx, top + 62, 22, svg.radial(["#ffffff", base, shade], 40, 35, 60))
    if kind == 1:
        return hook + path(heart_path(cx, top + 56, 50), svg.radial([lighter(base, 0.4), base, shade], 40, 35, 60))
    if kind == 2:
        return hook + polygon(star_points(cx, top + 56, 30, 13), gold)
    if kind == 3:
        return f'<circle cx="{cx}" cy="{top + 50}" r="24" fill="none" {style.stroke(9, "#ffcf3f")}/>' + hook
    if kind == 4:
        return hook + flower(cx, top + 50, 26, base)
    return (hook + curve(f"M {cx} {top + 10} L {cx} {top + 30}", "#e09a10", 4)
            + path(f"M {cx} {top + 30} Q {cx + 26} {top + 70} {cx} {top + 104} Q {cx - 26} {top + 70} {cx} {top + 30} Z",
                   svg.linear(["#e2f2ff", base])))


def necklace(svg, i):
    """A chain that comes round from behind the neck at its sides and hangs over the collarbone,
    so both ends lie on the neck and the middle on the chest."""
    neck = F["neck"]
    base, shade, trim = colours(i, 6)
    # Just inside the neck's outline, a third of the way down, then down onto the chest.
    start, end = (neck.x + 9, neck.y + 76), (neck.right - 9, neck.y + 76)
    pull = ((neck.x - 8, neck.y + 150), (neck.right + 8, neck.y + 150))
    chain = (f"M {number(start[0])} {number(start[1])} C {number(pull[0][0])} {number(pull[0][1])} "
             f"{number(pull[1][0])} {number(pull[1][1])} {number(end[0])} {number(end[1])}")
    kind = i % 6

    def point(t):
        weights = ((1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3)
        controls = (start, pull[0], pull[1], end)
        return (sum(w * c[0] for w, c in zip(weights, controls)), sum(w * c[1] for w, c in zip(weights, controls)))

    def along(count):
        return [point((k + 0.5) / count) for k in range(count)]

    lowest = point(0.5)[1]
    centre_x = neck.centre[0]
    if kind == 0:   # pearls
        return "".join(circle(x, y, 8, svg.radial(["#ffffff", "#f1e6ff", "#cbb8e6"], 40, 35, 60)) for x, y in along(12))
    if kind == 1:   # heart locket
        return curve(chain, "#e09a10", 4) + path(heart_path(centre_x, lowest + 5, 36), svg.radial([lighter(base, 0.4), base, shade], 40, 35, 60))
    if kind == 2:   # bead rainbow
        return "".join(circle(x, y, 8, VARIANTS[k % 10][1]) for k, (x, y) in enumerate(along(11)))
    if kind == 3:   # star pendant
        return curve(chain, "#e09a10", 4) + polygon(star_points(centre_x, lowest + 16, 22, 9), svg.linear(["#fff4a8", "#ffcf3f", "#e09a10"]))
    if kind == 4:   # flower chain
        return curve(chain, "#3cc46a", 5) + "".join(flower(x, y, 11, VARIANTS[(i + k) % 10][1]) for k, (x, y) in enumerate(along(5)))
    return (curve(chain, "#cfd3dc", 4)   # gem drop
            + path(f"M {number(centre_x)} {number(lowest - 4)} L {number(centre_x + 16)} {number(lowest + 14)} "
                   f"L {number(centre_x)} {number(lowest + 40)} L {number(centre_x - 16)} {number(lowest + 14)} Z",
                   svg.linear([lighter(base, 0.5), base, shade])))


def accessory_sheet(category, texture, landmark, slot, draw, count):
    """Cells at the figure's slot size; the close-up scales the same sprite up to its landmark."""
    rect = rig.SLOTS[slot]
    sheet = style.Sheet(rect.w, rect.h, 6)
    for i in range(count):
        sheet.add(f"{texture}_{i}", lambda svg, i=i: draw(svg, i), F[landmark].view_box)
    sheet.write(style.assets_path("Items", category, texture + ".png"))
    return [catalogue.item_line(f"{texture}_{i}", i, texture, sprite=i) for i in range(count)]


def main():
    size = rig.FACE_CANVAS
    categories = []
    for category, stem, draw, count in DESIGNS:
        lines = []
        for i in range(count):
            texture = f"{stem}_{i}"
            style.single(style.assets_path("Items", category, texture + ".png"), size, size,
                         lambda svg, i=i, draw=draw: on_face(svg, draw(svg, i)))
            lines.append(catalogue.item_line(texture, i, texture, front_mask=True))
        categories.append((category, lines))
    categories.append(("Earrings", accessory_sheet("Earrings", "earrings", "leftEarring", "earrringLeft", earring, 6)))
    categories.append(("Necklaces", accessory_sheet("Necklaces", "necklaces", "necklace", "necklace", necklace, 6)))
    style.write_text(style.assets_path(*catalogue.CATALOGUE, catalogue.FACE_PAINT_DEFINITIONS),
                     catalogue.definitions_text("face-paint salon items", categories))
    catalogue.mappings_json(catalogue.FACE_PAINT_MAPPINGS, [name for name, _ in categories], EXCLUDED)
    catalogue.write_lock_configuration()


if __name__ == "__main__":
    main()
