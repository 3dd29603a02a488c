// Input: a salon's group mapping file.
#include "rules/CategoryMappings.h"
#include "fuzz/FuzzSupport.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParseOutcome<std::vector<CategoryIndex>> read = CategoryMappings::Parse(text);
    // An outcome holds either an error or a value; having both or neither aborts the run, whatever
    // the text was.
    Require(read.IsError() != read.value.has_value());
    return 0;
}
}  // namespace pelmora
