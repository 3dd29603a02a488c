// Input: the face-paint salon's catalogue mapping file (Catalogue/facePaintMappings.json).
#include "salons/facepaint/FacePaintMappings.h"
#include "fuzz/FuzzSupport.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ParseOutcome<FacePaintMappings> read =
        FacePaintMappings::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Require(read.IsError() != read.value.has_value());
    return 0;
}
}  // namespace pelmora
