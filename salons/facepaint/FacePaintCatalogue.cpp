#include "salons/facepaint/FacePaintCatalogue.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "kit/ItemSalon.h"
#include "rules/ItemSpriteLoader.h"

#include <cstddef>

namespace pelmora {
namespace {

std::optional<Sprite> SpriteAtPosition(const std::vector<Sprite>& sprites, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= sprites.size()) {
        Log::Error("NO SPRITE FOUND!");
        return std::nullopt;
    }
    const Sprite& sprite = sprites[static_cast<std::size_t>(position)];
    if (!sprite.texture || sprite.rect.IsEmpty()) {
        Log::Error("NO SPRITE FOUND!");
        return std::nullopt;
    }
    return sprite;
}

}  // namespace

FacePaintCatalogue::FacePaintCatalogue(const std::vector<Category>& catalogue, const std::vector<CategoryIndex>& mappings)
    : categories(catalogue), categoriesMappings(mappings) {}

std::string FacePaintCatalogue::CategoryNameOfGroup(int group) const {
    return ItemSalon::CategoryNameOfGroup(categoriesMappings, group);
}

std::optional<std::string> FacePaintCatalogue::CategoryNameAtPosition(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= categoriesMappings.size()) return std::nullopt;
    return categoriesMappings[static_cast<std::size_t>(position)].categoryName;
}

int FacePaintCatalogue::MapToCategoryIndex(int group) const {
    return static_cast<int>(FindCategory(categories, CategoryNameOfGroup(group)).value_or(0));
}

std::optional<std::string> FacePaintCatalogue::VideoCategoryName(int group) const {
    if (const std::optional<std::string> named = CategoryNameAtPosition(group)) {
        if (FindCategory(categories, *named)) return named;
    }
    if (const Category* mapped = CategoryAt(MapToCategoryIndex(group))) return mapped->name;
    return std::nullopt;
}

const Category* FacePaintCatalogue::CategoryAt(int categoryIndex) const {
    if (categoryIndex < 0 || static_cast<std::size_t>(categoryIndex) >= categories.size()) return nullptr;
    return &categories[static_cast<std::size_t>(categoryIndex)];
}

const Item* FacePaintCatalogue::ItemAt(int categoryIndex, int itemIndex) const {
    const Category* category = CategoryAt(categoryIndex);
    if (!category || itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= category->items.size()) return nullptr;
    return &category->items[static_cast<std::size_t>(itemIndex)];
}

std::optional<Sprite> FacePaintCatalogue::LoadSpriteAt(int categoryIndex, int itemIndex) const {
    const Item* item = ItemAt(categoryIndex, itemIndex);
    if (!item) {
        Log::Error("no face-paint item " + std::to_string(itemIndex) + " in category " + std::to_string(categoryIndex) +
                   " (the catalogue has " + std::to_string(categories.size()) + " categories)");
        return std::nullopt;
    }
    const std::string path = ResourcePath(categories[static_cast<std::size_t>(categoryIndex)].name, item->textureName);
    Log::Info(path);
    const std::vector<Sprite> sprites = Resources::LoadAllSprites(path);
    if (sprites.empty()) Log::Error("NULL: " + path);
    return SpriteAtPosition(sprites, item->localIndex);
}

std::optional<Sprite> FacePaintCatalogue::LoadSpriteAt(std::string_view categoryName, int itemIndex) const {
    const int categoryIndex = static_cast<int>(FindCategory(categories, categoryName).value_or(0));
    const Item* item = ItemAt(categoryIndex, itemIndex);
    if (!item) {
        Log::Error("no face-paint item " + std::to_string(itemIndex) + " in category \"" + std::string(categoryName) + "\"");
        return std::nullopt;
    }
    const std::string path = ResourcePath(categories[static_cast<std::size_t>(categoryIndex)].name, item->textureName);
    Log::Info("LOAD PATH: " + path + " index " + std::to_string(itemIndex));
    Log::Info("INDEX " + std::to_string(itemIndex) + "LOCAL " + std::to_string(item->localIndex));
    return SpriteAtPosition(Resources::LoadAllSprites(path), item->isFromSprite ? item->localIndex : 0);
}

std::string FacePaintCatalogue::ResourcePath(std::string_view categoryName, std::string_view textureName) {
    return ItemSpriteLoader::ResourcePath(categoryName, textureName);
}

}  // namespace pelmora
