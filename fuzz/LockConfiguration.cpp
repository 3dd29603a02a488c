// Input: the configuration text, a zero byte, the category asked for.
#include "fuzz/FuzzSupport.h"
#include "rules/ItemLockConfiguration.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> texts = FuzzTexts(data, size);
    const ItemLockConfiguration configuration{std::string(texts[0])};
    const std::string_view category = texts.size() > 1 ? texts[1] : std::string_view("Masks");
    const std::vector<int> statuses = configuration.LoadItemsLockConfiguration(category);
    // The empty name selects every named section, so no category can take more lines than it.
    Require(statuses.size() <= configuration.LoadItemsLockConfiguration("").size());
    Require(statuses == configuration.LoadItemsLockConfiguration(category));
    return 0;
}
}  // namespace pelmora
