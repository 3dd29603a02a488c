#pragma once
// Turns catalogue items and outfit references into sprites. Every call loads the item's sheet
// again (the resource layer caches decoded images, the salon keeps nothing of its own).
//
// A position outside the loaded sheet throws EngineError, so the operation that asked stops there
// and the engine boundary logs it; an entry that holds no picture is "NO SPRITE FOUND!" and gives
// no sprite, which an image shows as nothing.

#include "engine/resources/Sprite.h"
#include "rules/Category.h"
#include "rules/ItemReference.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class ItemSpriteLoader {
public:
    using LoadedSprite = std::optional<Sprite>;

    explicit ItemSpriteLoader(const std::vector<Category>& categories);

    // The item's sprite: "NULL: Items/<category>/<texture>" when the sheet gave nothing.
    LoadedSprite LoadSpriteAt(int categoryIndex, int itemIndex) const;
    // The category by name (the first one, else the first of the catalogue); logs no "NULL:" line.
    LoadedSprite LoadSpriteAt(std::string_view categoryName, int itemIndex) const;
    // The right-hand sprite of a pair, just after the item's own.
    LoadedSprite LoadSymetricSpriteAt(int categoryIndex, int itemIndex) const;
    // Front layer from the item's texture, back layer from its split texture, same position.
    std::array<LoadedSprite, 2> LoadSpiltSpriteAt(int categoryIndex, int itemIndex) const;

    // The sprite an outfit slot names, `offset` positions on (1: the right-hand sprite of a pair).
    // It comes on a texture of its own: the final picture wears one item of each of a dozen large
    // sheets, and keeping every whole sheet for it would cost tens of megabytes.
    static LoadedSprite LoadReferencedSprite(const ItemReference& reference, int offset = 0);
    // Parses first; a malformed reference throws EngineError like a missing sprite does.
    static LoadedSprite LoadReferencedSprite(std::string_view referenceText, int offset = 0);

    // Where the item's sprite sits in its sheet: its own position when the texture is no sheet.
    static int SpritePosition(const Item& item, int itemIndex);
    static std::string ResourcePath(std::string_view categoryName, std::string_view textureName);

private:
    const Category& CategoryAt(int categoryIndex) const;
    const Category& CategoryNamed(std::string_view categoryName) const;

    const std::vector<Category>& categories;
};

}  // namespace pelmora
