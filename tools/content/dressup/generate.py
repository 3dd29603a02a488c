"""The dress-up catalogue: one sheet per category (two for hair), the item definitions text
and the group mappings."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characters"))
sys.path.insert(0, os.path.dirname(__file__))

import catalogue  # noqa: E402
import clothes    # noqa: E402
import girl       # noqa: E402
import rig        # noqa: E402
import style      # noqa: E402

# The first style is the first girl's own hair, so her list's first button (her own hair) and its
# first style look the same.
HAIR_COLOURS = [girl.SKINS[0]["hair"], "#8a4a2a", "#33223a", "#e2562a", "#ff8fc8", "#b48cff",
                "#5aa8ff", "#5fd6a8", "#f2f2f8", "#ff9a3c"]
HAIR_STYLES = [(girl.SKINS[0]["back"], girl.SKINS[0]["front"]), ("bob", "straight"), ("pigtails", "middle"), ("ponytail", "side"),
               ("curls", "curly"), ("braid", "swept"), ("bun", "short"), ("wavy", "scallop"),
               ("buns", "middle"), ("puffs", "heart")]
COUNT = 10

# Group number = list position: 0 hair, then the body slots.
GROUPS = ["Hair", "Hats", "Corsets", "Skirts", "Dresses", "Socks", "Shoes", "Bracelets", "Bags"]


def items_folder(category, texture):
    return style.assets_path("Items", category, texture + ".png")


def slot_sheet(category, texture, slot, draw, view_box=None, columns=5):
    rect = rig.SLOTS[slot]
    sheet = style.Sheet(rect.w, rect.h, columns)
    for i in range(COUNT):
        sheet.add(f"{texture}_{i}", lambda svg, i=i: draw(svg, i), view_box or rect.view_box)
    sheet.write(items_folder(category, texture))
    return [catalogue.item_line(f"{texture}_{i}", i, texture, sprite=i) for i in range(COUNT)]


def hair():
    front, back = rig.SLOTS["frontHair"], rig.SLOTS["backHair"]
    front_sheet = style.Sheet(front.w, front.h, 5)
    back_sheet = style.Sheet(back.w, back.h, 5)
    for i, ((back_style, front_style), colour) in enumerate(zip(HAIR_STYLES, HAIR_COLOURS)):
        front_sheet.add(f"hairFront_{i}", lambda svg, c=colour, s=front_style: girl.front_hair(svg, c, s),
                        rig.FACE["frontHairArea"].view_box)
        back_sheet.add(f"hairBack_{i}", lambda svg, c=colour, s=back_style: girl.back_hair(svg, c, s),
                       rig.FACE["backHairArea"].view_box)
    front_sheet.write(items_folder("Hair", "hairFront"))
    back_sheet.write(items_folder("Hair", "hairBack"))
    return [catalogue.item_line(f"hair_{i}", i, "hairFront", sprite=i, split_texture="hairBack") for i in range(COUNT)]


def pairs(category, texture, left_slot, right_slot, draw):
    """Left sprite then right sprite: item i sits at sprite 2i, its right half at 2i + 1."""
    left, right = rig.SLOTS[left_slot], rig.SLOTS[right_slot]
    sheet = style.Sheet(left.w, left.h, 10)
    for i in range(COUNT):
        sheet.add(f"{texture}_{i}_left", lambda svg, i=i: draw(svg, i, -1), left.view_box)
        sheet.add(f"{texture}_{i}_right", lambda svg, i=i: draw(svg, i, 1), right.view_box)
    sheet.write(items_folder(category, texture))
    return [catalogue.item_line(f"{texture}_{i}", i, texture, sprite=2 * i, symmetric=True) for i in range(COUNT)]


def main():
    hat_area = rig.FACE["hatArea"].view_box
    categories = [
        ("Hair", hair()),
        ("Hats", slot_sheet("Hats", "hats", "hat", clothes.hat, hat_area)),
        ("Corsets", slot_sheet("Corsets", "corsets", "corset", clothes.corset)),
        ("Skirts", slot_sheet("Skirts", "skirts", "pants", clothes.skirt)),
        ("Dresses", slot_sheet("Dresses", "dresses", "dress", clothes.dress)),
        ("Socks", pairs("Socks", "socks", "sockLeft", "sockRight", clothes.sock)),
        ("Shoes", pairs("Shoes", "shoes", "shoeLeft", "shoeRight", clothes.shoe)),
        ("Bracelets", slot_sheet("Bracelets", "bracelets", "bracelet", clothes.bracelet)),
        ("Bags", slot_sheet("Bags", "bags", "bag", clothes.bag)),
    ]
    assert [name for name, _ in categories] == GROUPS
    style.write_text(style.assets_path(*catalogue.CATALOGUE, catalogue.DRESS_UP_DEFINITIONS),
                     catalogue.definitions_text("dress-up salon items", categories))
    catalogue.mappings_json(catalogue.DRESS_UP_MAPPINGS, GROUPS)
    catalogue.write_lock_configuration()


if __name__ == "__main__":
    main()
