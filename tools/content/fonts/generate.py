#!/usr/bin/python3
"""The game's typeface under assets/Fonts/: WenQuanYi Micro Hei from Debian's
fonts-wqy-microhei, cut down to Latin and the CJK characters the game's texts use, with
the package's licence text beside it.

SDL2_ttf draws a string from one face, so that face carries both scripts. The characters
come from every text the game can show: the text files under assets/ and the sources
(*.cpp, *.h), which hold the scene and pop-up strings. Run it again whenever a text gains
a character; the same inputs give the same bytes.
"""
import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUTPUT = os.path.join(ASSETS, "Fonts")

SOURCE_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SOURCE_LICENCE = "/usr/share/doc/fonts-wqy-microhei/copyright"
FONT_FILE = "wqy-microhei-subset.ttf"
LICENCE_FILE = "LICENSE-wqy-microhei.txt"

# Every Latin letter a name or a translated line may need, whether or not a text has it yet.
LATIN_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC)]
TEXT_SUFFIXES = {".txt", ".json"}
SOURCE_SUFFIXES = {".cpp", ".h"}
SKIPPED_FOLDERS = {"build", "Fonts"}


def text_files():
    """Every file whose characters the game may show, in a fixed order."""
    found = []
    for folder, subfolders, files in os.walk(ROOT):
        subfolders[:] = sorted(name for name in subfolders
                               if not name.startswith(".") and name not in SKIPPED_FOLDERS)
        inside_assets = os.path.commonpath([folder, ASSETS]) == ASSETS
        for name in sorted(files):
            suffix = os.path.splitext(name)[1]
            if suffix in SOURCE_SUFFIXES or (inside_assets and suffix in TEXT_SUFFIXES):
                found.append(os.path.join(folder, name))
    return found


def text_characters():
    """The characters beyond ASCII that the game's texts hold."""
    found = set()
    for path in text_files():
        with open(path, encoding="utf-8") as file:
            found.update(ord(character) for character in file.read() if ord(character) > 0x7E)
    return found


def subset_font(codepoints):
    options = subset.Options()
    options.font_number = 0  # Micro Hei, not the mono face of the collection
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["FFTM"]  # a build stamp of the font editor, nothing to draw with
    font = TTFont(SOURCE_FONT, fontNumber=0, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    # The source marks itself "editable embedding" only, which keeps the subset from being
    # installed as a font; its licences (Apache-2.0, or GPL-3+ with the font exception) allow
    # any use, so the subset says so: installable embedding.
    font["OS/2"].fsType = 0
    data = io.BytesIO()
    font.save(data)
    return data.getvalue(), set(font.getBestCmap())


def write_licence():
    with open(SOURCE_LICENCE, encoding="utf-8") as source:
        licence = source.read()
    with open(os.path.join(OUTPUT, LICENCE_FILE), "w", encoding="utf-8") as file:
        file.write(f"{FONT_FILE} is WenQuanYi Micro Hei (Debian package fonts-wqy-microhei) cut down\n"
                   "to the characters Pelmora shows by tools/content/fonts/generate.py; the glyphs\n"
                   "themselves are unchanged. The package's copyright and licence follow.\n\n" + licence)


def main():
    shown = text_characters()
    codepoints = set(shown)
    for first, last in LATIN_RANGES:
        codepoints.update(range(first, last + 1))
    data, provided = subset_font(sorted(codepoints))
    missing = sorted(chr(code) for code in shown if code not in provided)
    if missing:
        print("fonts: the face has no glyph for " + "".join(missing) + "; those show as boxes", file=sys.stderr)
    os.makedirs(OUTPUT, exist_ok=True)
    with open(os.path.join(OUTPUT, FONT_FILE), "wb") as file:
        file.write(data)
    write_licence()
    print(f"fonts: {FONT_FILE}, {len(provided)} characters, {len(data)} bytes")


if __name__ == "__main__":
    main()
