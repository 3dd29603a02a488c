#!/usr/bin/python3
"""The spa set under assets/Spa/ and the particle sprites under assets/Particles/.

Face layers are 512 x 512 on the face template (tools/content/common/rig.py). Sprites
that sit on the close-up face are drawn at the size the close-up shows them. Spa/layout.json
tells the scene where each of them belongs, in face-canvas pixels (top-left origin), and
Spa/tool_tips.json where each tool's working end is, in pixels of its picture.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..")))
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..", "ui")))
sys.path.insert(0, HERE)

import layers  # noqa: E402
import particles  # noqa: E402
import sprites  # noqa: E402
import tools  # noqa: E402
from common import rig  # noqa: E402
from common.style import assets_path, darker, single, write_json  # noqa: E402
from packedsheet import PackedSheet  # noqa: E402

SIZE = rig.FACE_CANVAS

# Brow colours of the three girls, matching the faces drawn from the same looks.
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..", "characters")))
from girl import SKINS  # noqa: E402


def face_layers():
    for name, draw in (("dirt", layers.dirt), ("foam", layers.foam), ("rinsed", layers.rinsed),
                       ("clay_mask", layers.clay_mask), ("dark_circles", layers.dark_circles),
                       ("tan_mask", layers.tan_mask), ("clear", lambda svg: "")):
        single(assets_path("Spa", name + ".png"), SIZE, SIZE, draw)
    single(assets_path("Spa", "dark_circle.png"), layers.UNDER_EYE_WIDTH, layers.UNDER_EYE_HEIGHT, layers.dark_circle)


def pimple_sheets():
    for sheet_name, steamed in (("acne", False), ("acne_steam", True)):
        sheet = PackedSheet()
        for index, (colour, head, lumps) in enumerate(sprites.PIMPLE_KINDS):
            sheet.add(f"{sheet_name}_{index}", sprites.PIMPLE, sprites.PIMPLE,
                      lambda svg, c=colour, h=head, n=lumps, s=steamed: sprites.pimple(svg, c, h, n, s))
        sheet.write(assets_path("Spa", sheet_name + ".png"))


def brow_hair_sheets():
    # The root is the pivot: a hair stands out of the brow and is plucked from there.
    pivot = (0.5, 4 / sprites.HAIR_HEIGHT)
    for skin, look in enumerate(SKINS):
        colour = darker(look["hair"], 0.35)
        sheet = PackedSheet()
        for index, (bend, length) in enumerate(sprites.HAIR_SHAPES):
            sheet.add(f"brow_hair_{index}", sprites.HAIR_WIDTH, sprites.HAIR_HEIGHT,
                      lambda svg, b=bend, n=length, c=colour: sprites.stray_hair(c, b, n), pivot=pivot)
        sheet.write(assets_path("Spa", f"brow_hairs_{skin}.png"))


def placed_sprites():
    sheet = PackedSheet()
    sheet.add("cucumber_slice", 200, 200, sprites.cucumber_slice)
    sheet.add("bandage_flat", sprites.BANDAGE_WIDTH, sprites.BANDAGE_HEIGHT, sprites.bandage_flat)
    sheet.add("bandage_folded", sprites.BANDAGE_WIDTH, sprites.BANDAGE_HEIGHT, sprites.bandage_folded)
    for skin, look in enumerate(SKINS):
        sheet.add(f"patch_{skin}", sprites.PATCH_WIDTH, sprites.PATCH_HEIGHT,
                  lambda svg, c=darker(look["hair"], 0.3): sprites.fuzz_patch(c))
        sheet.add(f"bandage_hairs_{skin}", sprites.BANDAGE_WIDTH, sprites.BANDAGE_HEIGHT,
                  lambda svg, c=darker(look["hair"], 0.3): sprites.bandage_hairs(c))
    sheet.add("hint", 160, 160, sprites.hint)
    sheet.add("brush_tip", 64, 64, sprites.brush_tip)
    sheet.write(assets_path("Spa", "pieces.png"))


def tool_sheet():
    sheet = PackedSheet()
    tips = {}
    for name, draw, tip in tools.TOOLS:
        sheet.add(name, tools.SIZE, tools.SIZE, draw, pivot=tools.PIVOTS.get(name, (0.5, 0.5)))
        tips[name] = {"x": tip[0], "y": tip[1]}
    for name, draw in tools.CREAM_PARTS:
        sheet.add(name, tools.SIZE, tools.SIZE, draw)
    sheet.write(assets_path("Spa", "tools.png"))
    write_json(assets_path("Spa", "tool_tips.json"),
               {"origin": "top-left of the tool picture, y down, pixels", "size": [tools.SIZE, tools.SIZE], "tips": tips})


def layout():
    """Suggested places on the face canvas for the pieces the scene puts there."""
    pimples = [(150, 340), (192, 384), (322, 340), (364, 360), (306, 400),
               (206, 164), (306, 160), (250, 440), (146, 398), (256, 200)]
    brows = []
    for rect in (rig.FACE["leftBrow"], rig.FACE["rightBrow"]):
        roots = []
        for k in range(5):
            x = rect.x + 10 + k * (rect.w - 20) / 4
            above = k % 2 == 0
            roots.append({"x": round(x), "y": round(rect.y + (4 if above else rect.h - 2)),
                          "angle": (-15 + 8 * k) if above else (180 - 20 + 10 * k)})
        brows.append(roots)
    patch = rig.Rect(256 - 60, 338, 120, 46).rounded()
    write_json(assets_path("Spa", "layout.json"), {
        "origin": "face canvas, top-left, y down, pixels",
        "pimples": [{"x": x, "y": y, "size": 34} for x, y in pimples],
        "browHairs": {"fuzzyBrow1": brows[0], "fuzzyBrow2": brows[1], "length": 32,
                      "note": "angle in degrees from pointing up; hairs below the brow hang down"},
        "eyeCircles": [rect.as_json() for rect in layers.under_eye_rects()],
        "cucumberTargets": [{"x": round(r.centre[0]), "y": round(r.centre[1])} for r in (rig.FACE["leftEye"], rig.FACE["rightEye"])],
        "cucumberSize": 110,
        "bandagePatch": patch.as_json(),
        "bandageSize": {"w": 124, "h": 50},
        "tanSeed": {"x": 256, "y": 256},
    })


def main():
    face_layers()
    pimple_sheets()
    brow_hair_sheets()
    placed_sprites()
    tool_sheet()
    layout()
    particles.write(PackedSheet, single, assets_path)


if __name__ == "__main__":
    main()
