#pragma once
// The close-up rectangles of the face template (rig/face.json): the face and its landmarks in
// screen pixels. Fixed fallbacks keep the salon usable (and say so) when the rig cannot be read
// or lacks a rectangle; a value that is not a number counts as 0.

#include <string_view>

#include <nlohmann/json.hpp>

#include "scenes/facepaint/FacePaintGirl.h"

namespace pelmora {

class CloseUpRig {
public:
    // From the rig's text; text that is not JSON leaves every rectangle at its fallback.
    explicit CloseUpRig(std::string_view text);
    // From rig/face.json; a rig that does not load leaves every rectangle at its fallback.
    static CloseUpRig Load();

    ScreenBox Face() const;
    ScreenBox Landmark(const char* name) const;

private:
    CloseUpRig() = default;
    const nlohmann::json* Find(const char* key) const;

    nlohmann::json rig;
};

}  // namespace pelmora
