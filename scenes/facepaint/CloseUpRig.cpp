#include "scenes/facepaint/CloseUpRig.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

// The rig is edited by hand: a box or a side that is not what it should be reads as 0, never
// as an exception out of the scene's build.
ScreenBox BoxOf(const nlohmann::json& box) {
    const auto number = [&box](const char* key) {
        if (!box.is_object()) return 0.0f;
        const auto found = box.find(key);
        return found != box.end() && found->is_number() ? found->get<float>() : 0.0f;
    };
    return ScreenBox{number("x"), number("y"), number("w"), number("h")};
}

}  // namespace

CloseUpRig::CloseUpRig(std::string_view text) : rig(nlohmann::json::parse(text, nullptr, false)) {
    if (rig.is_discarded()) Log::Error("rig/face is not valid JSON; the girl uses the default close-up");
}

CloseUpRig CloseUpRig::Load() {
    const std::optional<std::string> text = Resources::LoadText("rig/face");
    return text ? CloseUpRig(*text) : CloseUpRig();
}

ScreenBox CloseUpRig::Face() const {
    const nlohmann::json* closeUp = Find("closeUp");
    return closeUp ? BoxOf(*closeUp) : ScreenBox{90.0f, 280.0f, 900.0f, 900.0f};
}

ScreenBox CloseUpRig::Landmark(const char* name) const {
    const nlohmann::json* screen = Find("closeUpScreen");
    if (screen && screen->contains(name)) return BoxOf((*screen)[name]);
    Log::Error(std::string("rig/face has no close-up rectangle ") + name);
    return Face();
}

const nlohmann::json* CloseUpRig::Find(const char* key) const {
    if (!rig.is_object() || !rig.contains(key) || !rig[key].is_object()) return nullptr;
    return &rig[key];
}

}  // namespace pelmora
