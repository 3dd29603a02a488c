"""The three girls: full-figure body parts (one sprite per skin in each sheet), default hair,
dress and shirt, and the close-up face with its eye pictures."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
sys.path.insert(0, os.path.dirname(__file__))

import girl   # noqa: E402
import rig    # noqa: E402
import style  # noqa: E402

FIGURE = ("Characters", "Figure")
FACE = ("Characters", "Face")
WHOLE_CANVAS = (0, 0, rig.FACE_CANVAS, rig.FACE_CANVAS)


def per_skin_sheet(name, cell, view_box, draw):
    sheet = style.Sheet(cell.w, cell.h, columns=3)
    for skin, look in enumerate(girl.SKINS):
        sheet.add(f"{name}_{skin}", lambda svg, look=look: draw(svg, look), view_box)
    sheet.write(style.assets_path(*FIGURE, name + ".png"))


def figure():
    parts = rig.PARTS
    per_skin_sheet("legs", parts["legs"], parts["legs"].view_box, girl.legs)
    per_skin_sheet("bodies", parts["body"], parts["body"].view_box, girl.body)
    per_skin_sheet("heads", parts["head"], WHOLE_CANVAS, girl.head)
    per_skin_sheet("necks", parts["neck"], rig.FACE["neck"].view_box, lambda svg, look: girl.neck(svg, look["skin"]))
    per_skin_sheet("noses", parts["nose"], rig.FACE["nose"].view_box, lambda svg, look: girl.nose(svg, look["skin"]))
    per_skin_sheet("eyes", parts["eyeLeft"], (0, 0, 104, 84), lambda svg, look: girl.eye_open(svg, look["eyes"]))
    per_skin_sheet("hairFront", rig.SLOTS["frontHair"], rig.FACE["frontHairArea"].view_box,
                   lambda svg, look: girl.front_hair(svg, look["hair"], look["front"]))
    per_skin_sheet("hairBack", rig.SLOTS["backHair"], rig.FACE["backHairArea"].view_box,
                   lambda svg, look: girl.back_hair(svg, look["hair"], look["back"]))
    dress, shirt = rig.SLOTS["dress"], rig.SLOTS["shirt"]
    style.single(style.assets_path(*FIGURE, "dress.png"), dress.w, dress.h, girl.default_dress, dress.view_box)
    style.single(style.assets_path(*FIGURE, "shirt.png"), shirt.w, shirt.h, girl.default_shirt, shirt.view_box)
    # The sprite a slot shows when nothing is worn in it.
    style.single(style.assets_path(*FIGURE, "empty.png"), 4, 4, lambda svg: "")


def close_up():
    size = rig.FACE_CANVAS
    for skin, look in enumerate(girl.SKINS):
        def base(svg, look=look):
            return (girl.back_hair(svg, look["hair"], look["back"]) + girl.neck(svg, look["skin"])
                    + girl.head(svg, look) + girl.nose(svg, look["skin"]))

        def front(svg, look=look):
            return girl.front_hair(svg, look["hair"], look["front"])

        def eyes(svg, draw):
            return (girl.eye_in_place(svg, draw, rig.FACE["leftEye"])
                    + girl.eye_in_place(svg, draw, rig.FACE["rightEye"]))

        def opened(svg, look=look):
            return base(svg) + eyes(svg, lambda s: girl.eye_open(s, look["eyes"])) + front(svg)

        def closed(svg, look=look):
            return base(svg) + eyes(svg, lambda s: girl.eye_closed(s)) + front(svg)

        style.single(style.assets_path(*FACE, f"face_{skin}.png"), size, size, base, WHOLE_CANVAS)
        style.single(style.assets_path(*FACE, f"hairFront_{skin}.png"), size, size, front, WHOLE_CANVAS)
        style.single(style.assets_path(*FACE, f"face_{skin}_open.png"), size, size, opened, WHOLE_CANVAS)
        style.single(style.assets_path(*FACE, f"face_{skin}_closed.png"), size, size, closed, WHOLE_CANVAS)

        # Eye pictures at the size the close-up shows them, laid over face_N at the eye landmarks.
        cell = rig.CLOSE_UP.rect(rig.FACE["leftEye"])
        sheet = style.Sheet(cell.w, cell.h, columns=4)
        sheet.add("eyeOpenLeft", lambda svg, look=look: girl.eye_open(svg, look["eyes"]), (0, 0, 104, 84))
        sheet.add("eyeOpenRight", lambda svg, look=look: girl.eye_open(svg, look["eyes"]), (0, 0, 104, 84))
        sheet.add("eyeClosedLeft", lambda svg, look=look: girl.eye_closed(svg), (0, 0, 104, 84))
        sheet.add("eyeClosedRight", lambda svg, look=look: girl.eye_closed(svg), (0, 0, 104, 84))
        sheet.write(style.assets_path(*FACE, f"eyes_{skin}.png"))

        # The lips on their own, laid over whatever the salons paint on the face.
        lips = rig.FACE["mouth"]
        cell = rig.CLOSE_UP.rect(lips)
        style.single(style.assets_path(*FACE, f"mouth_{skin}.png"), cell.w, cell.h,
                     lambda svg, look=look: girl.mouth(look["lips"]), lips.view_box)
        # The same landmark smiling, shown for a moment when she is pleased.
        style.single(style.assets_path(*FACE, f"smile_{skin}.png"), cell.w, cell.h,
                     lambda svg, look=look: girl.smile(look["lips"]), lips.view_box)

        bust = rig.FACE["bust"]

        def shoulders(svg, look=look):
            skin_fill = girl.skin_fill(svg, look["skin"])
            top = svg.linear(["#fff6e0", "#ffe7c4"], 0, 0, 0, 100)
            return (girl.back_hair(svg, look["hair"], look["back"]) + girl.neck(svg, look["skin"])
                    + style.path("M 40 704 Q 40 590 150 566 Q 210 554 220 540 L 292 540 Q 302 554 362 566 "
                                 "Q 472 590 472 704 Z", skin_fill)
                    + style.path("M 96 704 Q 100 620 170 600 Q 256 640 342 600 Q 412 620 416 704 Z", top))
        style.single(style.assets_path(*FACE, f"bust_{skin}.png"), bust.w, bust.h, shoulders, bust.view_box)


def main():
    figure()
    close_up()


if __name__ == "__main__":
    main()
