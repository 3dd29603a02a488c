"""The catalogue texts both item salons read: item definitions, mappings and the shared item
lock configuration."""

import json
import os

import style

CATALOGUE = ("Catalogue",)
DRESS_UP_DEFINITIONS = "dressUpItems.txt"
FACE_PAINT_DEFINITIONS = "facePaintItems.txt"
DRESS_UP_MAPPINGS = "dressUpMappings.json"
FACE_PAINT_MAPPINGS = "facePaintMappings.json"
LOCK_CONFIGURATION = "itemLockConfiguration.txt"


def flag(value):
    return "True" if value else "False"


def item_line(name, index, texture, front_mask=False, sprite=None, symmetric=False, split_texture=None):
    """name#index#texture#0#frontMask#fromSprite[#localIndex#symmetric#split[#splitTexture]]"""
    fields = [name, str(index), texture, "0", flag(front_mask), flag(sprite is not None)]
    if sprite is not None:
        fields += [str(sprite), flag(symmetric), flag(split_texture is not None)]
        if split_texture is not None:
            fields.append(split_texture)
    return "#".join(fields)


def definitions_text(title, categories):
    """categories: list of (name, [item lines])."""
    lines = [f"// {title}", "// name#index#texture#unused#frontMask#fromSprite#sprite#symmetricPair#splitPair#splitTexture"]
    for name, items in categories:
        lines.append(f"%{name}%")
        lines.extend(items)
    return "\n".join(lines) + "\n"


def locked_positions(count):
    """About a quarter of a category, spread out, never the first item (the group preview)."""
    quarters = max(1, round(count / 4))
    return {max(1, round((k + 0.5) * count / quarters)) for k in range(quarters)}


def mappings_json(file_name, names, excluded=None):
    value = {"categoriesMappings": [{"categoryName": name, "index": index} for index, name in enumerate(names)]}
    if excluded is not None:
        value["texturesToExclude"] = [{"categoryName": category, "textureName": textures}
                                      for category, textures in excluded]
    style.write_json(style.assets_path(*CATALOGUE, file_name), value)


def read_categories(file_name, excluded):
    """Item lines per category as the salon will keep them (excluded textures dropped)."""
    path = style.assets_path(*CATALOGUE, file_name)
    if not os.path.exists(path):
        return []
    categories, current = [], None
    with open(path, encoding="utf-8") as handle:
        for text in handle.read().split("\n"):
            if "//" in text or not text:
                continue
            if "%" in text:
                current = (text.split("%")[1], [])
                categories.append(current)
                continue
            fields = text.split("#")
            if fields[2] not in excluded.get(current[0], ()):
                current[1].append(fields[0])
    return categories


def excluded_textures(mappings_name):
    """The textures a salon's mapping file leaves out, by category; none without the file."""
    mappings_path = style.assets_path(*CATALOGUE, mappings_name)
    if not os.path.exists(mappings_path):
        return {}
    with open(mappings_path, encoding="utf-8") as handle:
        return {entry["categoryName"]: entry["textureName"]
                for entry in json.load(handle).get("texturesToExclude", [])}


def write_lock_configuration():
    """One section per category of every item salon, statuses in the order the salons count items.

    Every salon's definitions are its Catalogue/<salon>Items.txt, taken in name order, with the
    textures its <salon>Mappings.json leaves out dropped; a new item salon joins by its files.
    The reader matches headers by substring, so every category name must not occur inside
    another category's header; checked here rather than discovered in the salon.
    """
    suffix = "Items.txt"
    folder = style.assets_path(*CATALOGUE)
    categories = []
    for file_name in sorted(name for name in os.listdir(folder) if name.endswith(suffix)):
        salon = file_name[:-len(suffix)]
        categories += read_categories(file_name, excluded_textures(salon + "Mappings.json"))
    names = [name for name, _ in categories]
    for name in names:
        clashes = [other for other in names if other != name and name in other]
        if clashes:
            raise ValueError(f"lock section {name} would also select {clashes}")
    lines = ["#item lock statuses: 1 locked until a rewarded video, 0 free"]
    for name, items in categories:
        lines.append(f"%{name}")
        locked = locked_positions(len(items))
        for position, item in enumerate(items):
            # The reader splits at "_": the item name field must not contain one.
            lines.append(f"{item.replace('_', '')}_{1 if position in locked else 0}")
    # No line feed at the end: an empty last line inside a section would be a status-less item.
    style.write_text(style.assets_path(*CATALOGUE, LOCK_CONFIGURATION), "\n".join(lines))
