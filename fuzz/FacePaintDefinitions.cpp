// Input: the definitions text, a zero byte, the lock configuration, a zero byte, the wanted
// categories one a line, a zero byte, and the exclusions as "category#texture" lines.
#include "fuzz/FuzzSupport.h"
#include "rules/ItemLockConfiguration.h"
#include "rules/TextFields.h"
#include "salons/facepaint/FacePaintDefinitionsReader.h"

#include <map>

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> texts = FuzzTexts(data, size);
    // Missing texts become empty ones, so the reads of entries 1 to 3 stay in range; texts past
    // the fourth are ignored.
    texts.resize(std::max<std::size_t>(texts.size(), 4));
    const ItemLockConfiguration locks{std::string(texts[1])};
    std::vector<std::string> wanted;
    for (const std::string_view name : SplitFields(texts[2], '\n')) wanted.emplace_back(name);
    std::vector<ExcludeItems> excluded;
    for (const std::string_view line : SplitFields(texts[3], '\n')) {
        const std::vector<std::string_view> fields = SplitFields(line, '#');
        // A line needs exactly one '#': "a#b#c" splits into three fields and excludes nothing.
        // Each exclusion kept holds one texture, which the check on entry 0 below relies on.
        if (fields.size() == 2) excluded.push_back({.categoryName = std::string(fields[0]), .textureName = {std::string(fields[1])}});
    }
    std::map<std::string, std::vector<int>> statusesAsked;
    const FacePaintDefinitionsReader reader([&](const std::string& category) {
        // The assignment yields the stored list, so the reader gets the same statuses the items
        // are checked against later.
        return statusesAsked[category] = locks.LoadItemsLockConfiguration(category);
    });
    const std::vector<Category> categories = reader.LoadItemsDeffinitions(texts[0], wanted, excluded);

    RequireDistinctNames(categories);
    // With distinct names, a category asked about but left out of the result makes the map larger
    // than the list.
    Require(statusesAsked.size() == categories.size());
    for (const Category& category : categories) {
        for (std::size_t position = 0; position < category.items.size(); ++position) {
            const Item& item = category.items[position];
            Require(item.index == static_cast<int>(position));
            RequireSoundItem(item, statusesAsked.at(category.name));
            for (const ExcludeItems& exclusion : excluded) {
                // An excluded texture may still appear under another category's name.
                Require(exclusion.categoryName != category.name || exclusion.textureName[0] != item.textureName);
            }
        }
    }
    return 0;
}
}  // namespace pelmora
