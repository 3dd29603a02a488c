#pragma once
// The girl figure's rig (rig/body.json): a rectangle per body part and per outfit slot, the face
// mask's, and the order they are drawn in. Rectangles have a top-left origin with y down, in
// reference pixels.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace pelmora {

struct BodyRig {
    std::map<std::string, Rect, std::less<>> parts;
    std::map<std::string, Rect, std::less<>> slots;
    Rect faceMask;
    std::vector<std::string> drawOrder;

    // The rig from its text; throws EngineError saying why when the text is not such a rig.
    static BodyRig Parse(std::string_view text);
};

}  // namespace pelmora
