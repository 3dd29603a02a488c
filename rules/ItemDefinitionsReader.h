#pragma once
// Reads a salon's item definitions text into its catalogue. Lines end at a line feed; a line
// with "//" is a comment, a blank line is nothing, a line with "%" is a category header
// ("%Hats%"), and any other line is an item: "name#index#texture#n#frontMask#fromSprite"
// optionally followed by "#localIndex#symmetricPair#splitPair#splitTexture".

#include "rules/Category.h"
#include "rules/ExcludeItems.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// The lock statuses of one category, in configuration order (the game state's lock loader).
using LockStatusesLoader = std::function<std::vector<int>(const std::string& category)>;

struct ItemDefinitionsRules {
    // None: every category is wanted.
    std::optional<std::vector<std::string>> wantedCategories;
    // The dress-up salon takes an item's index from its line; the face-paint salon numbers the
    // items it keeps by position, so a left-out texture leaves no gap.
    bool isIndexFromLine = true;
    std::vector<ExcludeItems> texturesToExclude;
    // Names the text in log lines: its file's name ("Catalogue/dressUpItems.txt").
    std::string textName = "item definitions";
};

class ItemDefinitionsReader {
public:
    explicit ItemDefinitionsReader(LockStatusesLoader loadLockStatuses);

    // The dress-up salon's reading.
    std::vector<Category> LoadItemsDeffinitions(std::string_view text,
                                                const std::optional<std::vector<std::string>>& wantedCategories,
                                                std::string textName = "item definitions") const;

    // A line that cannot be read ends the reading with an error in the log; what was read before
    // it stays. Lock statuses are asked for once per category, when it first appears.
    std::vector<Category> Read(std::string_view text, const ItemDefinitionsRules& rules) const;

private:
    LockStatusesLoader loadLockStatuses;
};

}  // namespace pelmora
