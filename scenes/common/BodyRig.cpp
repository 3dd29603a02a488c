#include "scenes/common/BodyRig.h"

#include <nlohmann/json.hpp>

#include "engine/core/EngineError.h"

namespace pelmora {
namespace {

Rect ReadRect(const nlohmann::json& rect) {
    return Rect{.x = rect.at("x").get<float>(),
                .y = rect.at("y").get<float>(),
                .width = rect.at("w").get<float>(),
                .height = rect.at("h").get<float>()};
}

}  // namespace

BodyRig BodyRig::Parse(std::string_view text) {
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        BodyRig rig;
        for (const auto& [name, rect] : document.at("parts").items()) rig.parts.emplace(name, ReadRect(rect));
        for (const auto& [name, rect] : document.at("slots").items()) rig.slots.emplace(name, ReadRect(rect));
        rig.faceMask = ReadRect(document.at("faceMask"));
        rig.drawOrder = document.at("drawOrder").get<std::vector<std::string>>();
        return rig;
    } catch (const nlohmann::json::exception& error) {
        throw EngineError(std::string("rig/body.json cannot be read: ") + error.what());
    }
}

}  // namespace pelmora
