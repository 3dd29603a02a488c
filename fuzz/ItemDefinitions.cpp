// Input: the definitions text, a zero byte, the lock configuration, and optionally a zero byte
// and the wanted categories one a line (without them every category is wanted).
#include "fuzz/FuzzSupport.h"
#include "rules/ItemDefinitionsReader.h"
#include "rules/ItemLockConfiguration.h"
#include "rules/TextFields.h"

#include <algorithm>
#include <map>

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> texts = FuzzTexts(data, size);
    const ItemLockConfiguration locks{std::string(texts.size() > 1 ? texts[1] : std::string_view())};
    std::optional<std::vector<std::string>> wanted;
    if (texts.size() > 2) {
        wanted.emplace();
        for (const std::string_view name : SplitFields(texts[2], '\n')) wanted->emplace_back(name);
    }
    std::map<std::string, std::vector<int>> statusesAsked;
    int loads = 0;
    const ItemDefinitionsReader reader([&](const std::string& category) {
        ++loads;
        return statusesAsked[category] = locks.LoadItemsLockConfiguration(category);
    });
    const std::vector<Category> categories = reader.LoadItemsDeffinitions(texts[0], wanted);

    RequireDistinctNames(categories);
    Require(loads == static_cast<int>(categories.size()));
    for (const Category& category : categories) {
        if (wanted) Require(std::find(wanted->begin(), wanted->end(), category.name) != wanted->end());
        // After a repeated header, items read the statuses of whichever category was appended
        // last, so any loaded list may be the source; none may be read past its end.
        for (const Item& item : category.items) {
            RequireSoundShape(item);
            Require(std::any_of(statusesAsked.begin(), statusesAsked.end(),
                                [&](const auto& asked) { return HasLockTypeFrom(item, asked.second); }));
        }
    }
    return 0;
}
}  // namespace pelmora
