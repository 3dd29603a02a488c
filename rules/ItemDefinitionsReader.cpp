#include "rules/ItemDefinitionsReader.h"

#include "engine/core/Log.h"
#include "rules/TextFields.h"

#include <algorithm>
#include <utility>

namespace pelmora {
namespace {

constexpr std::size_t fewestItemFields = 6;
constexpr std::size_t splitPairFields = 10;

// Fills an item from its "#" fields; `index` and `lockType` are the reader's to settle.
ParseOutcome<Item> ParseItemLine(std::string_view line, bool isIndexFromLine) {
    using Outcome = ParseOutcome<Item>;
    const std::vector<std::string_view> fields = SplitFields(line, '#');
    if (fields.size() < fewestItemFields) {
        return Outcome::Failure("an item needs at least " + std::to_string(fewestItemFields) + " \"#\" fields, this line has " +
                                std::to_string(fields.size()));
    }
    std::string error;
    const auto integerAt = [&](std::size_t position, std::string_view meaning) {
        const std::optional<int> value = ParseDecimal(fields[position]);
        if (!value && error.empty()) {
            error = "field " + std::to_string(position) + " (" + std::string(meaning) + ") " +
                    QuoteForLog(fields[position]) + " is not a 32-bit integer";
        }
        return value.value_or(0);
    };
    const auto flagAt = [&](std::size_t position, std::string_view meaning) {
        const std::optional<bool> value = ParseFlag(fields[position]);
        if (!value && error.empty()) {
            error = "field " + std::to_string(position) + " (" + std::string(meaning) + ") " +
                    QuoteForLog(fields[position]) + " is neither True nor False";
        }
        return value.value_or(false);
    };

    Item item;
    item.name = std::string(fields[0]);
    item.textureName = std::string(fields[2]);
    if (isIndexFromLine) item.index = integerAt(1, "index");
    integerAt(3, "number");
    item.isFrontMask = flagAt(4, "front mask");
    item.isFromSprite = flagAt(5, "from sprite");
    // Without a sheet the sprite position and the pair fields mean nothing and are not read.
    if (item.isFromSprite) {
        if (fields.size() > 6) item.localIndex = integerAt(6, "sprite position");
        if (fields.size() > 7) item.isSymmetricPair = flagAt(7, "symmetric pair");
        if (fields.size() > 8) item.isSplitPair = flagAt(8, "split pair");
    }
    if (!error.empty()) return Outcome::Failure(std::move(error));
    if (item.isSplitPair) {
        if (fields.size() < splitPairFields) return Outcome::Failure("a split pair needs its second texture in field 9");
        item.splitTextureName = std::string(fields[9]);
        item.isSymmetricPair = false;
    }
    return Outcome::Success(std::move(item));
}

bool IsExcluded(const std::vector<ExcludeItems>& texturesToExclude, std::string_view category, std::string_view texture) {
    return std::any_of(texturesToExclude.begin(), texturesToExclude.end(), [&](const ExcludeItems& exclusion) {
        return exclusion.categoryName == category &&
               std::find(exclusion.textureName.begin(), exclusion.textureName.end(), texture) != exclusion.textureName.end();
    });
}

// The statuses loaded for one category.
struct CategoryLocks {
    std::vector<int> statuses;
    bool hasReportedMissing = false;

    // An empty list means the whole category is free. A list too short for the item must not be
    // read past its end: the item counts as free, and the gap is reported once per category.
    int LockTypeFor(const Item& item, std::string_view category) {
        if (statuses.empty()) return 0;
        if (item.index >= 0 && static_cast<std::size_t>(item.index) < statuses.size()) {
            return statuses[static_cast<std::size_t>(item.index)];
        }
        if (!hasReportedMissing) {
            hasReportedMissing = true;
            Log::Warning("lock configuration of category " + QuoteForLog(category) + " has " +
                         std::to_string(statuses.size()) + " statuses but item " + QuoteForLog(item.name) +
                         " has index " + std::to_string(item.index) + "; items without a status are free");
        }
        return 0;
    }
};

bool IsWanted(const ItemDefinitionsRules& rules, std::string_view category) {
    if (!rules.wantedCategories) return true;
    const std::vector<std::string>& wanted = *rules.wantedCategories;
    return std::find(wanted.begin(), wanted.end(), category) != wanted.end();
}

}  // namespace

ItemDefinitionsReader::ItemDefinitionsReader(LockStatusesLoader loader) : loadLockStatuses(std::move(loader)) {}

std::vector<Category> ItemDefinitionsReader::LoadItemsDeffinitions(
    std::string_view text, const std::optional<std::vector<std::string>>& wantedCategories, std::string textName) const {
    ItemDefinitionsRules rules;
    rules.wantedCategories = wantedCategories;
    rules.textName = std::move(textName);
    return Read(text, rules);
}

std::vector<Category> ItemDefinitionsReader::Read(std::string_view text, const ItemDefinitionsRules& rules) const {
    std::vector<Category> categories;
    std::vector<CategoryLocks> locks;
    std::optional<std::size_t> current;
    std::size_t lastAppended = 0;
    bool isSkipping = false;
    int lineNumber = 0;
    const auto where = [&] { return rules.textName + " line " + std::to_string(lineNumber); };

    for (const std::string_view line : SplitLines(text)) {
        ++lineNumber;
        // Only a truly empty line is skipped; one of blanks is an item line that cannot be read.
        if (line.find("//") != std::string_view::npos || line.empty()) continue;
        if (line.find('%') != std::string_view::npos) {
            const std::string name(SplitFields(line, '%')[1]);
            isSkipping = !IsWanted(rules, name);
            if (isSkipping) continue;
            current = FindCategory(categories, name);
            if (!current) {
                current = categories.size();
                lastAppended = *current;
                categories.push_back(Category{.name = name, .items = {}});
                locks.push_back(CategoryLocks{.statuses = loadLockStatuses(name)});
            }
            continue;
        }
        if (isSkipping) continue;
        if (!current) {
            Log::Error(where() + ": item line before any category header; line skipped");
            continue;
        }
        ParseOutcome<Item> parsed = ParseItemLine(line, rules.isIndexFromLine);
        if (parsed.IsError()) {
            Log::Error(where() + ": " + parsed.error + "; reading stops here");
            break;
        }
        Category& category = categories[*current];
        Item& item = *parsed.value;
        if (IsExcluded(rules.texturesToExclude, category.name, item.textureName)) continue;
        // Counting the items the category already holds keeps positions right when a header
        // names the category again.
        if (!rules.isIndexFromLine) item.index = static_cast<int>(category.items.size());
        // The dress-up catalogue reads whatever statuses were loaded last, so a header naming a
        // category again gives its items the list of the category appended just before. The
        // face-paint catalogue numbers items by position in their own category and reads that
        // category's own list, so position and status stay paired.
        const std::size_t statusSource = rules.isIndexFromLine ? lastAppended : *current;
        item.lockType = locks[statusSource].LockTypeFor(item, categories[statusSource].name);
        category.items.push_back(std::move(item));
    }
    return categories;
}

}  // namespace pelmora
