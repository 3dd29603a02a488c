// Input: the girl figure's rig (rig/body.json).
#include "engine/core/EngineError.h"
#include "fuzz/FuzzSupport.h"
#include "scenes/common/BodyRig.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A rig that cannot be read is refused with an EngineError, which the scene's build reports;
    // any other way out is a fault.
    try {
        BodyRig::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EngineError&) {
    }
    return 0;
}
}  // namespace pelmora
