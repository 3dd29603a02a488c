// Input: an outfit slot's text.
#include "rules/ItemReference.h"
#include "fuzz/FuzzSupport.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParseOutcome<ItemReference> read = ItemReference::Parse(text);
    Require(read.IsError() != (read.value.has_value() || text.empty()));
    if (read.value) {
        Require(read.value->position >= 0);
        // What a salon writes from a reference it read must read back the same.
        Require(ItemReference::Parse(read.value->Text()).value == read.value);
    }
    return 0;
}
}  // namespace pelmora
