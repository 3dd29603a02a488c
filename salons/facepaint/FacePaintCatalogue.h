#pragma once
// The face-paint salon's view of its catalogue: which category a group button shows, and the
// sprites stored under an item's path. It holds references to the salon's own fields, so it
// is cheap to make wherever a lookup is needed.
//
// Group lookups come in two kinds, because the scene keeps the entry of group g at list
// position g: by the entry whose `index` is g, and by list position g. Both are checked, so a
// group outside the list names no category instead of reading past the end.

#include "engine/resources/Sprite.h"
#include "rules/Category.h"
#include "rules/CategoryIndex.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class FacePaintCatalogue {
public:
    FacePaintCatalogue(const std::vector<Category>& categories, const std::vector<CategoryIndex>& categoriesMappings);

    // The category name of the first mapping entry whose `index` is the group; empty when none.
    std::string CategoryNameOfGroup(int group) const;
    // The category name of the mapping entry at list position `position`; none outside the list.
    std::optional<std::string> CategoryNameAtPosition(int position) const;
    // The position of the first category the group's entry names; 0 when none.
    int MapToCategoryIndex(int group) const;
    // The category under which video unlocks of the group are recorded: the one the entry at
    // list position `group` names when the catalogue has it, else the one MapToCategoryIndex
    // gives. None when the catalogue is empty.
    std::optional<std::string> VideoCategoryName(int group) const;

    // Checked lookups: nullptr outside the catalogue.
    const Category* CategoryAt(int categoryIndex) const;
    const Item* ItemAt(int categoryIndex, int itemIndex) const;

    // The sprite at the item's `localIndex` among the sprites under "Items/<category>/<texture>".
    // Logs the path first, "NULL: <path>" when nothing is stored there, and "NO SPRITE FOUND!"
    // when the position holds no sprite; then there is no sprite. An item outside the catalogue
    // is an error line and no sprite.
    std::optional<Sprite> LoadSpriteAt(int categoryIndex, int itemIndex) const;
    // By the first category of that name (the first category when none has it): logs
    // "LOAD PATH: <path> index <i>" and "INDEX <i>LOCAL <localIndex>"; the first sprite when the
    // item is not taken from a sheet.
    std::optional<Sprite> LoadSpriteAt(std::string_view categoryName, int itemIndex) const;

    static std::string ResourcePath(std::string_view categoryName, std::string_view textureName);

private:
    const std::vector<Category>& categories;
    const std::vector<CategoryIndex>& categoriesMappings;
};

}  // namespace pelmora
