#include "rules/ItemSpriteLoader.h"

#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <cstddef>

namespace pelmora {
namespace {

const Item& ItemAt(const Category& category, int itemIndex) {
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= category.items.size()) {
        throw EngineError("category \"" + category.name + "\" has " + std::to_string(category.items.size()) +
                          " items, there is no item " + std::to_string(itemIndex));
    }
    return category.items[static_cast<std::size_t>(itemIndex)];
}

std::vector<Sprite> LoadSheet(const std::string& path, bool isMissingLogged) {
    std::vector<Sprite> sprites = Resources::LoadAllSprites(path);
    if (sprites.empty() && isMissingLogged) Log::Error("NULL: " + path);
    return sprites;
}

// Throws past the end of the sheet; an entry without a picture is "no sprite".
ItemSpriteLoader::LoadedSprite TakeSprite(const std::vector<Sprite>& sprites, int position, const std::string& path,
                                          bool isEmptyLogged) {
    if (position < 0 || static_cast<std::size_t>(position) >= sprites.size()) {
        throw EngineError("sprite " + std::to_string(position) + " of " + path + " does not exist (the sheet has " +
                          std::to_string(sprites.size()) + ")");
    }
    const Sprite& sprite = sprites[static_cast<std::size_t>(position)];
    if (!sprite.texture || sprite.rect.IsEmpty()) {
        if (isEmptyLogged) Log::Error("NO SPRITE FOUND!");
        return std::nullopt;
    }
    return sprite;
}

}  // namespace

ItemSpriteLoader::ItemSpriteLoader(const std::vector<Category>& catalogue) : categories(catalogue) {}

ItemSpriteLoader::LoadedSprite ItemSpriteLoader::LoadSpriteAt(int categoryIndex, int itemIndex) const {
    const Category& category = CategoryAt(categoryIndex);
    const Item& item = ItemAt(category, itemIndex);
    const std::string path = ResourcePath(category.name, item.textureName);
    return TakeSprite(LoadSheet(path, true), SpritePosition(item, itemIndex), path, true);
}

ItemSpriteLoader::LoadedSprite ItemSpriteLoader::LoadSpriteAt(std::string_view categoryName, int itemIndex) const {
    const Category& category = CategoryNamed(categoryName);
    const Item& item = ItemAt(category, itemIndex);
    // The path names the category asked for, which differs from the one read when none matched.
    const std::string path = ResourcePath(categoryName, item.textureName);
    return TakeSprite(LoadSheet(path, false), SpritePosition(item, itemIndex), path, true);
}

ItemSpriteLoader::LoadedSprite ItemSpriteLoader::LoadSymetricSpriteAt(int categoryIndex, int itemIndex) const {
    const Category& category = CategoryAt(categoryIndex);
    const Item& item = ItemAt(category, itemIndex);
    const std::string path = ResourcePath(category.name, item.textureName);
    return TakeSprite(LoadSheet(path, true), SpritePosition(item, itemIndex) + 1, path, true);
}

std::array<ItemSpriteLoader::LoadedSprite, 2> ItemSpriteLoader::LoadSpiltSpriteAt(int categoryIndex,
                                                                                  int itemIndex) const {
    const Category& category = CategoryAt(categoryIndex);
    const Item& item = ItemAt(category, itemIndex);
    const std::string frontPath = ResourcePath(category.name, item.textureName);
    const std::string backPath = ResourcePath(category.name, item.splitTextureName);
    const std::vector<Sprite> front = LoadSheet(frontPath, true);
    const std::vector<Sprite> back = LoadSheet(backPath, false);
    const int position = SpritePosition(item, itemIndex);
    return {TakeSprite(front, position, frontPath, false), TakeSprite(back, position, backPath, false)};
}

ItemSpriteLoader::LoadedSprite ItemSpriteLoader::LoadReferencedSprite(const ItemReference& reference, int offset) {
    const std::string path = ResourcePath(reference.categoryName, reference.textureName);
    LoadedSprite sprite = TakeSprite(LoadSheet(path, true), reference.position + offset, path, true);
    if (sprite) sprite = sprite->Detached();
    return sprite;
}

ItemSpriteLoader::LoadedSprite ItemSpriteLoader::LoadReferencedSprite(std::string_view referenceText, int offset) {
    const ParseOutcome<ItemReference> parsed = ItemReference::Parse(referenceText);
    if (parsed.IsError()) throw EngineError(parsed.error);
    if (!parsed.value) throw EngineError("an empty item reference names no sprite");
    return LoadReferencedSprite(*parsed.value, offset);
}

int ItemSpriteLoader::SpritePosition(const Item& item, int itemIndex) { return item.isFromSprite ? item.localIndex : itemIndex; }

std::string ItemSpriteLoader::ResourcePath(std::string_view categoryName, std::string_view textureName) {
    return "Items/" + std::string(categoryName) + "/" + std::string(textureName);
}

const Category& ItemSpriteLoader::CategoryAt(int categoryIndex) const {
    if (categoryIndex < 0 || static_cast<std::size_t>(categoryIndex) >= categories.size()) {
        throw EngineError("the catalogue has " + std::to_string(categories.size()) + " categories, there is no category " +
                          std::to_string(categoryIndex));
    }
    return categories[static_cast<std::size_t>(categoryIndex)];
}

const Category& ItemSpriteLoader::CategoryNamed(std::string_view categoryName) const {
    return CategoryAt(static_cast<int>(FindCategory(categories, categoryName).value_or(0)));
}

}  // namespace pelmora
