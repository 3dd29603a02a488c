// Input: the face template's close-up rig (rig/face.json).
#include "fuzz/FuzzSupport.h"
#include "scenes/facepaint/CloseUpRig.h"

namespace pelmora {
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing is caught here: even a text that makes no sense must give a rig whose face and
    // landmarks can be asked for without throwing.
    const CloseUpRig rig(std::string_view(reinterpret_cast<const char*>(data), size));
    rig.Face();
    for (const char* landmark : {"bust", "hatArea", "leftEarring", "leftEye", "necklace", "rightEarring", "rightEye"}) {
        rig.Landmark(landmark);
    }
    return 0;
}
}  // namespace pelmora
