#!/usr/bin/python3
"""The UI kit under assets/UI/: buttons, pop-up frames, bars, icons, salon badges,
portrait frames, the logo and the loading picture.

Pivots are fractions of the sprite with (0, 0) at its bottom-left corner; borders
are [left, bottom, right, top] pixels for nine-slice frames.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.abspath(os.path.join(HERE, "..")))
sys.path.insert(0, HERE)

import icons  # noqa: E402
from common.style import (OUTLINE, PALETTE, assets_path, circle, darker, ellipse, heart_path, lighter,  # noqa: E402
                          mix, number, path, polygon, rounded_rect, single, star_points)
from packedsheet import PackedSheet  # noqa: E402

WHITE = PALETTE["white"]
BUTTON = 160


def spoken_languages():
    """The string table's languages: the columns of "language.name", in the table's order."""
    with open(assets_path("Text", "strings.json"), encoding="utf-8") as handle:
        return list(json.load(handle)["language.name"])


# A flag for each column of the string table (Text/strings.json names it under "language.flag").
LANGUAGE_FLAGS = spoken_languages()


def round_button(colour, icon, size=BUTTON, icon_scale=0.56):
    """A glossy candy disc with a white pictogram; the ring keeps it readable on any backdrop."""
    def draw(svg):
        centre = size / 2
        body = svg.radial([(0, lighter(colour, 0.35)), (70, colour), (100, darker(colour, 0.18))], 45, 35, 70)
        icon_size = size * icon_scale
        offset = centre - icon_size / 2
        return (circle(centre, centre + size * 0.03, size * 0.46, darker(colour, 0.35), outline=False)
                + f'<circle cx="{number(centre)}" cy="{number(centre)}" r="{number(size * 0.45)}" fill="{body}" '
                  f'stroke="{OUTLINE}" stroke-width="{number(size * 0.03)}"/>'
                + f'<circle cx="{number(centre)}" cy="{number(centre)}" r="{number(size * 0.39)}" fill="none" '
                  f'stroke="{WHITE}" stroke-opacity="0.55" stroke-width="{number(size * 0.025)}"/>'
                + icons.gloss(centre - size * 0.12, centre - size * 0.24, size * 0.2, size * 0.09)
                + f'<g transform="translate({number(offset)} {number(offset)}) scale({number(icon_size / 100)})">{icon}</g>')
    return draw


def buttons():
    sheet = PackedSheet()
    entries = [
        ("next", PALETTE["grass"], icons.arrow_right()),
        ("previous", PALETTE["grass"], icons.arrow_left()),
        ("home", PALETTE["ocean"], icons.house()),
        ("menu", PALETTE["violet"], icons.bars()),
        ("restart", PALETTE["tangerine"], icons.restart()),
        ("sound_on", PALETTE["teal"], icons.sound_on()),
        ("sound_off", PALETTE["silver"], icons.sound_off()),
        ("camera", PALETTE["magenta"], icons.camera()),
        ("background_arrow", PALETTE["ocean"], icons.picture_swap()),
        ("close", PALETTE["cherry"], icons.cross()),
        ("ok", PALETTE["ocean"], icons.check()),
        ("yes", PALETTE["grass"], icons.check()),
        ("no", PALETTE["cherry"], icons.cross()),
    ]
    for name, colour, icon in entries:
        sheet.add(name, BUTTON, BUTTON, round_button(colour, icon))
    sheet.add("play", 300, 300, round_button(PALETTE["grass"], icons.play(), 300, 0.5))
    sheet.write(assets_path("UI", "buttons.png"))


def framed_panel(width, height, radius, rim, face, inset):
    """A rounded panel: outline, coloured rim, paler face. Everything that is not in a
    corner is uniform along its edge, so the panel stretches as a nine-slice."""
    def draw(svg):
        face_fill = svg.linear([lighter(face, 0.4), face], 0, 0, 0, 100) if face != "none" else "none"
        return (rounded_rect(4, 4, width - 8, height - 8, radius, rim)
                + (rounded_rect(inset, inset, width - 2 * inset, height - 2 * inset, max(radius - inset + 6, 8),
                                face_fill, f'style="stroke-width:3;stroke:{darker(rim, 0.2)}"') if face != "none" else ""))
    return draw


def header_ribbon(width, height):
    def draw(svg):
        band = svg.linear([lighter(PALETTE["magenta"], 0.3), PALETTE["magenta"]], 0, 0, 0, 100)
        tail = darker(PALETTE["magenta"], 0.25)
        return (polygon([(4, 34), (60, 34), (60, height - 14), (4, height - 14), (24, (height + 20) / 2)], tail)
                + polygon([(width - 4, 34), (width - 60, 34), (width - 60, height - 14), (width - 4, height - 14),
                           (width - 24, (height + 20) / 2)], tail)
                + rounded_rect(36, 12, width - 72, height - 40, 18, band)
                + f'<rect x="48" y="22" width="{width - 96}" height="10" rx="5" fill="{WHITE}" opacity="0.4"/>')
    return draw


def progress_frame(width, height):
    def draw(svg):
        groove = svg.linear([darker(PALETTE["lilac"], 0.25), PALETTE["lilac"]], 0, 0, 0, 100)
        return (rounded_rect(4, 4, width - 8, height - 8, (height - 8) / 2, WHITE)
                + rounded_rect(14, 14, width - 28, height - 28, (height - 28) / 2, groove, 'style="stroke-width:3"'))
    return draw


def progress_fill(width, height):
    def draw(svg):
        candy = svg.linear([lighter(PALETTE["magenta"], 0.45), PALETTE["magenta"], darker(PALETTE["magenta"], 0.15)],
                           0, 0, 0, 100)
        return (f'<rect x="0" y="0" width="{width}" height="{height}" rx="{height / 2}" fill="{candy}"/>'
                + f'<rect x="{height / 2}" y="6" width="{width - height}" height="{height * 0.22}" rx="4" '
                  f'fill="{WHITE}" opacity="0.5"/>')
    return draw


def group_tab(colour, selected):
    size = 180

    def draw(svg):
        rim = colour if selected else WHITE
        face = lighter(colour, 0.55) if selected else PALETTE["snow"]
        glow = (f'<rect x="10" y="10" width="{size - 20}" height="{size - 20}" rx="36" fill="none" '
                f'stroke="{PALETTE["sunflower"]}" stroke-width="6"/>') if selected else ""
        return framed_panel(size, size, 44, rim, face, 16)(svg) + glow
    return draw


def item_card():
    size = 200

    def draw(svg):
        shine = svg.radial([(0, WHITE), (100, PALETTE["pink"])], 50, 40, 70)
        return (rounded_rect(4, 8, size - 8, size - 12, 40, darker(PALETTE["pink"], 0.2), 'style="stroke:none"')
                + rounded_rect(4, 4, size - 8, size - 14, 40, shine))
    return draw


def portrait_frame(width, height):
    """A gold frame with hearts, open in the middle so the girl's portrait shows through."""
    def draw(svg):
        gold = svg.linear([lighter(PALETTE["gold"], 0.4), PALETTE["gold"], darker(PALETTE["gold"], 0.2)], 0, 0, 100, 100)
        ring = (f'M 40 4 H {width - 40} A 36 36 0 0 1 {width - 4} 40 V {height - 40} A 36 36 0 0 1 {width - 40} {height - 4} '
                f'H 40 A 36 36 0 0 1 4 {height - 40} V 40 A 36 36 0 0 1 40 4 Z '
                f'M 60 40 A 20 20 0 0 0 40 60 V {height - 60} A 20 20 0 0 0 60 {height - 40} H {width - 60} '
                f'A 20 20 0 0 0 {width - 40} {height - 60} V 60 A 20 20 0 0 0 {width - 60} 40 Z')
        hearts = "".join(f'<path d="{heart_path(x, y, 30)}" fill="{PALETTE["magenta"]}" stroke="{OUTLINE}" stroke-width="3"/>'
                         for x, y in ((22, 22), (width - 22, 22), (22, height - 22), (width - 22, height - 22)))
        return (f'<path d="{ring}" fill="{gold}" fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="4"/>'
                + f'<rect x="40" y="40" width="{width - 80}" height="{height - 80}" rx="20" fill="none" '
                  f'stroke="{WHITE}" stroke-opacity="0.6" stroke-width="4"/>'
                + hearts)
    return draw


def portrait_backdrop(width, height):
    def draw(svg):
        glow = svg.radial([(0, WHITE), (60, PALETTE["pink"]), (100, PALETTE["lilac"])], 50, 40, 75)
        return f'<rect x="0" y="0" width="{width}" height="{height}" rx="24" fill="{glow}"/>'
    return draw


def popup_glow(size, reach):
    """The light behind a question pop-up: pale and full under the frame, fading to nothing
    over the reach outside it. A nine-slice with borders of the reach and a little more."""
    def draw(svg):
        return (f'<rect x="{reach}" y="{reach}" width="{size - 2 * reach}" height="{size - 2 * reach}" rx="40" '
                f'fill="{WHITE}" filter="{svg.blur(reach / 3.2, size, size)}"/>')
    return draw


def frames():
    sheet = PackedSheet()
    sheet.add("popup_frame", 320, 320,
              framed_panel(320, 320, 64, PALETTE["magenta"], PALETTE["cream"], 26), border=[80, 80, 80, 80])
    sheet.add("popup_header", 480, 140, header_ribbon(480, 140), border=[96, 0, 96, 0])
    sheet.add("text_background", 200, 200,
              framed_panel(200, 200, 36, PALETTE["peach"], PALETTE["snow"], 14), border=[48, 48, 48, 48])
    sheet.add("agreement_frame", 400, 400,
              framed_panel(400, 400, 70, PALETTE["ocean"], PALETTE["snow"], 30), border=[100, 100, 100, 100])
    sheet.add("banner_strip", 600, 140,
              framed_panel(600, 140, 40, PALETTE["violet"], PALETTE["lilac"], 16), border=[64, 48, 64, 48])
    sheet.add("progress_frame", 640, 88, progress_frame(640, 88), border=[44, 0, 44, 0])
    sheet.add("progress_fill", 604, 52, progress_fill(604, 52), border=[34, 0, 34, 0])
    sheet.add("group_button", 180, 180, group_tab(PALETTE["magenta"], False), border=[56, 56, 56, 56])
    sheet.add("group_button_selected", 180, 180, group_tab(PALETTE["magenta"], True), border=[56, 56, 56, 56])
    sheet.add("item_button_background", 200, 200, item_card(), border=[52, 52, 52, 52])
    sheet.add("portrait_frame", 400, 480, portrait_frame(400, 480), border=[90, 90, 90, 90])
    sheet.add("portrait_backdrop", 320, 400, portrait_backdrop(320, 400))
    sheet.add("popup_glow", 320, 320, popup_glow(320, 72), border=[110, 110, 110, 110])
    sheet.write(assets_path("UI", "frames.png"))


def hand_pointer():
    """A white glove pointing up with its index finger; the pivot is the fingertip."""
    def draw(svg):
        skin = svg.linear([WHITE, PALETTE["snow"], PALETTE["silver"]], 0, 0, 100, 100)
        cuff = svg.linear([lighter(PALETTE["ocean"], 0.3), PALETTE["ocean"]], 0, 0, 0, 100)
        hand = ("M 78 14 C 78 2 102 2 102 14 L 102 104 "
                "C 104 92 128 92 128 106 L 128 116 C 130 104 152 104 152 118 L 152 128 "
                "C 154 116 176 118 176 132 L 176 178 C 176 204 160 220 136 222 L 96 222 "
                "C 70 222 52 204 44 180 L 26 138 C 20 122 40 112 52 124 L 78 150 Z")
        return (f'<path d="{hand}" fill="{skin}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
                + f'<path d="M 102 104 L 102 130 M 128 116 L 128 134 M 152 128 L 152 140" stroke="{OUTLINE}" '
                  f'stroke-width="4" stroke-linecap="round" fill="none"/>'
                + rounded_rect(66, 206, 120, 30, 10, cuff)
                + icons.gloss(88, 40, 6, 18))
    return draw


def salon_badge(colour, picture):
    size = 360

    def draw(svg):
        back = svg.radial([(0, WHITE), (55, lighter(colour, 0.5)), (100, colour)], 50, 40, 65)
        return (circle(180, 186, 168, darker(colour, 0.35), outline=False)
                + f'<circle cx="180" cy="180" r="166" fill="{back}" stroke="{OUTLINE}" stroke-width="8"/>'
                + f'<circle cx="180" cy="180" r="148" fill="none" stroke="{WHITE}" stroke-width="6" stroke-dasharray="2 18" '
                  f'stroke-linecap="round"/>'
                + picture(svg))
    return size, draw


def spa_picture(svg):
    """A girl relaxing with a green face mask, a towel turban and cucumbers on her eyes."""
    skin = PALETTE["peach"]
    towel = svg.linear([WHITE, PALETTE["pink"]], 0, 0, 0, 100)
    mask = svg.radial([(0, lighter(PALETTE["grass"], 0.55)), (100, lighter(PALETTE["grass"], 0.25))], 50, 45, 60)

    def cucumber(cx, cy):
        seeds = "".join(ellipse(cx + 14 * math.cos(a), cy + 14 * math.sin(a), 3, 5, PALETTE["cream"],
                                f'transform="rotate({number(math.degrees(a) + 90)} {number(cx + 14 * math.cos(a))} '
                                f'{number(cy + 14 * math.sin(a))})"', outline=False)
                        for a in [i * math.pi / 3 for i in range(6)])
        return (circle(cx, cy, 30, darker(PALETTE["grass"], 0.15))
                + circle(cx, cy, 24, lighter(PALETTE["grass"], 0.6), outline=False) + seeds)
    return (ellipse(180, 200, 96, 112, skin)
            + ellipse(180, 214, 84, 92, mask, 'style="stroke:none"')
            + path("M 78 150 C 70 60 290 60 282 150 C 250 120 110 120 78 150 Z", towel)
            + circle(180, 74, 34, towel)
            + cucumber(145, 190) + cucumber(215, 190)
            + path("M 160 262 Q 180 280 200 262", "none", 'style="stroke-width:6"')
            + ellipse(116, 236, 14, 9, PALETTE["pink"], outline=False)
            + ellipse(244, 236, 14, 9, PALETTE["pink"], outline=False)
            + icons.sparkle(292, 92, 22) + icons.sparkle(70, 290, 16))


def face_paint_picture(svg):
    """A painter's palette with bright paint blobs and a brush."""
    wood = svg.linear([lighter(PALETTE["peach"], 0.3), darker(PALETTE["peach"], 0.1)], 0, 0, 100, 100)
    board = ("M 80 180 C 80 100 170 70 240 92 C 300 110 306 170 270 186 C 246 196 226 190 232 218 "
             "C 238 250 212 286 160 284 C 112 282 80 240 80 180 Z")
    blobs = "".join(circle(x, y, 22, colour) for x, y, colour in (
        (132, 138, PALETTE["cherry"]), (188, 116, PALETTE["sunflower"]), (242, 136, PALETTE["grass"]),
        (120, 204, PALETTE["ocean"]), (168, 246, PALETTE["violet"])))
    brush = (f'<g transform="rotate(40 250 240)">'
             + rounded_rect(240, 150, 20, 130, 9, PALETTE["tangerine"])
             + rounded_rect(236, 130, 28, 28, 4, PALETTE["silver"])
             + path("M 236 132 C 236 100 250 82 250 70 C 250 82 264 100 264 132 Z", PALETTE["magenta"])
             + "</g>")
    return (f'<path d="{board}" fill="{wood}" stroke="{OUTLINE}" stroke-width="6"/>'
            + ellipse(196, 196, 18, 14, PALETTE["snow"]) + blobs + brush
            + icons.sparkle(300, 80, 20) + icons.sparkle(64, 110, 14))


def dress_up_picture(svg):
    """A pink party dress on a hanger."""
    fabric = svg.linear([lighter(PALETTE["magenta"], 0.45), PALETTE["magenta"]], 0, 0, 0, 100)
    dress = ("M 150 110 L 210 110 L 222 168 C 262 210 290 260 300 300 C 240 318 120 318 60 300 "
             "C 70 260 98 210 138 168 Z")
    hanger = (f'<path d="M 180 96 C 180 80 196 78 196 66 C 196 52 168 50 168 64" fill="none" stroke="{OUTLINE}" '
              f'stroke-width="7" stroke-linecap="round"/>'
              + path("M 180 92 L 118 124 L 242 124 Z", "none", 'style="stroke-width:7"'))
    trim = "".join(circle(x, 300 - 0.0005 * (x - 180) ** 2 * 6, 7, WHITE)
                   for x in range(84, 284, 28))
    return (hanger
            + path("M 150 110 L 138 168 L 222 168 L 210 110 Q 180 128 150 110 Z", fabric)
            + path(dress, fabric)
            + rounded_rect(132, 158, 96, 20, 8, PALETTE["sunflower"])
            + path(heart_path(180, 168, 26), WHITE) + trim
            + icons.sparkle(290, 120, 22) + icons.sparkle(78, 150, 16))


def salons():
    sheet = PackedSheet()
    for name, colour, picture in (("salon_spa", PALETTE["mint"], spa_picture),
                                  ("salon_face_paint", PALETTE["sky"], face_paint_picture),
                                  ("salon_dress_up", PALETTE["pink"], dress_up_picture)):
        size, draw = salon_badge(colour, picture)
        sheet.add(name, size, size, draw)
    sheet.write(assets_path("UI", "salons.png"))


def icon_cell(content, size):
    def draw(svg):
        return f'<g transform="scale({number(size / 100)})">{content}</g>'
    return draw


def icon_sheet():
    sheet = PackedSheet()
    sheet.add("lock", 128, 128, icon_cell(icons.padlock(), 128))
    sheet.add("watch_video", 128, 128, icon_cell(icons.video_screen(), 128))
    sheet.add("no_item", 160, 160, icon_cell(icons.no_entry(), 160))
    sheet.add("sound_off_mark", 160, 160, icon_cell(
        f'<circle cx="50" cy="50" r="42" fill="none" stroke="{OUTLINE}" stroke-width="14"/>'
        f'<path d="M 22 22 L 78 78" stroke="{OUTLINE}" stroke-width="18" stroke-linecap="round"/>'
        f'<circle cx="50" cy="50" r="42" fill="none" stroke="{PALETTE["cherry"]}" stroke-width="8"/>'
        f'<path d="M 22 22 L 78 78" stroke="{PALETTE["cherry"]}" stroke-width="10" stroke-linecap="round"/>', 160))
    sheet.add("menu_open", 160, 160, round_button(PALETTE["violet"], icons.cross()))
    sheet.add("hand_pointer", 200, 240, hand_pointer(), pivot=(0.45, 0.98))
    sheet.add("star", 96, 96, icon_cell(icons.star(50, 52, 44), 96))
    sheet.add("heart", 96, 96, icon_cell(icons.heart(50, 50, 84), 96))
    # The menu's switches, pictures a child reads without words: the world and the flag of the
    # language spoken, and the caption strip on or off.
    sheet.add("globe", 112, 112, icon_cell(icons.globe(), 112))
    for code in LANGUAGE_FLAGS:
        sheet.add(f"flag_{code}", 72, 48, icon_cell(icons.flag(code), 72))
    sheet.add("captions_on", 112, 112, icon_cell(icons.speech_strip(True), 112))
    sheet.add("captions_off", 112, 112, icon_cell(icons.speech_strip(False), 112))
    sheet.write(assets_path("UI", "icons.png"))


# The logo in each language: its file, the name's lettering, its font and size, where the crown
# sits on the first letter, and the ribbon's words. The string table's "logo.image" names the file.
LOGOS = [
    ("logo.png", "Pelmora", "DejaVu Sans", 200, 4, "translate(-218 28)", "★ beauty makeover ★"),
    ("logo_zh.png", "佩尔莫拉", "WenQuanYi Micro Hei", 190, 20, "translate(-196 18)", "★ 美丽大变身 ★"),
]


def logo():
    width, height = 1000, 420

    for file_name, name, font, size, spacing, crown_place, ribbon in LOGOS:
        def draw(svg, name=name, font=font, size=size, spacing=spacing, crown_place=crown_place, ribbon=ribbon):
            letters = svg.linear([PALETTE["pink"], PALETTE["magenta"], PALETTE["violet"]], 0, 0, 0, 100)
            text = (f'<text x="500" y="{{y}}" text-anchor="middle" font-family="{font}" font-weight="bold" '
                    f'font-size="{size}" letter-spacing="{spacing}" {{paint}}>{name}</text>')
            crown = icons.logo_crown()
            return (text.format(y=288, paint=f'fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="44" stroke-linejoin="round"')
                    + text.format(y=280, paint=f'fill="{WHITE}" stroke="{WHITE}" stroke-width="26" stroke-linejoin="round"')
                    + text.format(y=280, paint=f'fill="{letters}"')
                    + f'<g transform="{crown_place} rotate(-14 318 60)">' + crown + "</g>"
                    + rounded_rect(230, 320, 540, 64, 32, PALETTE["sunflower"])
                    + f'<text x="500" y="364" text-anchor="middle" font-family="{font}" font-weight="bold" '
                      f'font-size="38" fill="{OUTLINE}">{ribbon}</text>'
                    + icons.sparkle(920, 70, 40) + icons.sparkle(60, 330, 28) + icons.sparkle(830, 40, 20)
                    + icons.heart(940, 372, 46) + icons.heart(150, 362, 38, PALETTE["tangerine"]))
        single(assets_path("UI", file_name), width, height, draw)


def loading_picture():
    """A hand mirror, lipstick and comb inside a ring of fading dots, a spinner a child reads as 'wait'."""
    size = 512

    def draw(svg):
        dots = "".join(
            circle(256 + 220 * math.cos(math.radians(-90 + 30 * i)), 256 + 220 * math.sin(math.radians(-90 + 30 * i)),
                   18, PALETTE["magenta"], f'opacity="{number(0.25 + 0.75 * i / 11)}"', outline=False)
            for i in range(12))
        glass = svg.radial([(0, WHITE), (100, PALETTE["sky"])], 40, 35, 70)
        mirror = (rounded_rect(238, 270, 36, 150, 16, PALETTE["violet"])
                  + circle(256, 200, 104, PALETTE["violet"])
                  + f'<circle cx="256" cy="200" r="82" fill="{glass}" stroke="{OUTLINE}" stroke-width="4"/>'
                  + path("M 206 170 Q 226 136 262 128", "none", f'style="stroke:{WHITE};stroke-width:12"'))
        lipstick = ('<g transform="rotate(-28 150 330)">'
                    + rounded_rect(128, 300, 44, 90, 8, PALETTE["gold"])
                    + path("M 134 300 L 134 262 Q 150 236 166 252 L 166 300 Z", PALETTE["cherry"]) + "</g>")
        comb = ('<g transform="rotate(30 362 330)">' + rounded_rect(300, 300, 124, 30, 10, PALETTE["tangerine"])
                + "".join(rounded_rect(306 + 14 * k, 326, 8, 36, 3, PALETTE["tangerine"]) for k in range(8)) + "</g>")
        return (circle(256, 256, 190, lighter(PALETTE["pink"], 0.5), outline=False)
                + dots + lipstick + comb + mirror
                + path(heart_path(256, 206, 60), PALETTE["magenta"], 'opacity="0.85"')
                + icons.sparkle(340, 130, 20) + icons.sparkle(180, 120, 14))
    single(assets_path("UI", "loading.png"), size, size, draw)


def backdrop():
    """What shows beside the scene on a window of another shape: a soft candy glow with faint
    hearts, stars and sparkles. Square, so it covers wide and tall windows alike; kept pale so the
    scene stays what the eye goes to."""
    size = 1024

    def draw(svg):
        # A shade deeper than the salons' own pastels, so the scene reads as a card laid on it.
        glow = svg.radial([(0, PALETTE["lilac"]), (60, mix(PALETTE["lilac"], PALETTE["violet"], 0.25)),
                           (100, mix(PALETTE["lilac"], PALETTE["violet"], 0.45))], 50, 50, 75)
        motifs = []
        # A fixed scatter on a jittered grid: even coverage, no visible rows, the same every run.
        for row in range(8):
            for column in range(8):
                index = row * 8 + column
                x = 64 + column * 128 + (37 * index % 50) - 25 + (64 if row % 2 else 0)
                y = 64 + row * 128 + (53 * index % 44) - 22
                size_here = 26 + (index * 7) % 18
                kind = index % 3
                if kind == 0:
                    motifs.append(path(heart_path(x % size, y, size_here), WHITE, 'opacity="0.45"', outline=False))
                elif kind == 1:
                    motifs.append(polygon(star_points(x % size, y, size_here * 0.55, size_here * 0.25), WHITE,
                                          'opacity="0.4"', outline=False))
                else:
                    motifs.append(f'<g opacity="0.55">{icons.sparkle(x % size, y, size_here * 0.7)}</g>')
        return f'<rect width="{size}" height="{size}" fill="{glow}"/>' + "".join(motifs)
    single(assets_path("UI", "backdrop.png"), size, size, draw)


def dimmer_and_empty():
    single(assets_path("UI", "dimmer.png"), 8, 8, lambda svg: '<rect width="8" height="8" fill="#1e1428" opacity="0.6"/>')
    single(assets_path("UI", "empty.png"), 4, 4, lambda svg: "")


def main():
    buttons()
    frames()
    icon_sheet()
    salons()
    logo()
    loading_picture()
    backdrop()
    dimmer_and_empty()


if __name__ == "__main__":
    main()
