#include "scenes/spa/SpaArtLayout.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

using Json = nlohmann::json;

float Number(const Json& object, const char* key, float fallback = 0.0f) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

std::vector<FaceSpot> Spots(const Json& list, float size = 0.0f) {
    std::vector<FaceSpot> spots;
    if (!list.is_array()) return spots;
    for (const Json& entry : list) {
        spots.push_back({.x = Number(entry, "x"), .y = Number(entry, "y"), .size = Number(entry, "size", size),
                         .angle = Number(entry, "angle")});
    }
    return spots;
}

FaceBox Box(const Json& entry) {
    return {.x = Number(entry, "x"), .y = Number(entry, "y"), .width = Number(entry, "w"), .height = Number(entry, "h")};
}

std::optional<Json> ReadJson(const char* path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error(std::string("spa layout: ") + path + " is not a JSON object; its pieces are left out");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

SpaArtLayout SpaArtLayout::Load() {
    SpaArtLayout layout;
    if (const std::optional<Json> places = ReadJson("Spa/layout")) {
        const Json& json = *places;
        layout.pimples = Spots(json.value("pimples", Json::array()));
        const Json hairs = json.value("browHairs", Json::object());
        layout.browHairs1 = Spots(hairs.value("fuzzyBrow1", Json::array()));
        layout.browHairs2 = Spots(hairs.value("fuzzyBrow2", Json::array()));
        layout.hairLength = Number(hairs, "length", layout.hairLength);
        for (const Json& circle : json.value("eyeCircles", Json::array())) layout.eyeCircles.push_back(Box(circle));
        layout.cucumberTargets = Spots(json.value("cucumberTargets", Json::array()));
        layout.cucumberSize = Number(json, "cucumberSize", layout.cucumberSize);
        layout.bandagePatch = Box(json.value("bandagePatch", Json::object()));
        const Json size = json.value("bandageSize", Json::object());
        layout.bandageSize = {Number(size, "w", layout.bandageSize.x), Number(size, "h", layout.bandageSize.y)};
    }
    if (const std::optional<Json> tips = ReadJson("Spa/tool_tips")) {
        const Json byTool = tips->value("tips", Json::object());
        for (const auto& [name, tip] : byTool.items()) {
            layout.toolTips[name] = {Number(tip, "x"), Number(tip, "y")};
        }
    }
    return layout;
}

}  // namespace pelmora
