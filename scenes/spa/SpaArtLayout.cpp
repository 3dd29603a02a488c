/*
 * Reads two JSON texts into one SpaArtLayout. Load fetches the texts and FromTexts does all the
 * parsing, so it can also run on texts from elsewhere. The result starts with the struct's
 * defaults, and each text is handled by itself, so a broken layout file does not cost the tool
 * tips. The small readers turn a missing or mistyped value into a fallback instead of an
 * exception.
 */
#include "scenes/spa/SpaArtLayout.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pelmora {
namespace {

using Json = nlohmann::json;

// `find` on a JSON value that is no object gives `end()`, so a null or a list also yields the
// fallback. A number written as a string counts as missing too.
float Number(const Json& object, const char* key, float fallback = 0.0f) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

// The member, or null when `object` is no object or lacks it: the files are written by hand, and a
// wrong shape must leave pieces out, not throw out of the scene's build.
const Json& Member(const Json& object, const char* key) {
    // Static, because callers keep the returned reference after the call. Being null, it can be
    // passed on to Member, Number or Spots, which all accept it.
    static const Json nothing;
    if (!object.is_object()) return nothing;
    const auto found = object.find(key);
    return found != object.end() ? *found : nothing;
}

// `size` is the fallback for entries that give none. Every entry makes a spot, even one without
// coordinates, which lands at (0, 0), so indexes match the file's list.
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

std::optional<Json> ReadJson(const char* path, const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // The `false` turns exceptions off: bad syntax comes back as a discarded value, which the next
    // line tests.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error(std::string("spa layout: ") + path + " is not a JSON object; its pieces are left out");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

SpaArtLayout SpaArtLayout::Load() {
    return FromTexts(Resources::LoadText("Spa/layout"), Resources::LoadText("Spa/tool_tips"));
}

SpaArtLayout SpaArtLayout::FromTexts(const std::optional<std::string>& layoutText, const std::optional<std::string>& tipsText) {
    SpaArtLayout layout;
    if (const std::optional<Json> places = ReadJson("Spa/layout", layoutText)) {
        const Json& json = *places;
        layout.pimples = Spots(Member(json, "pimples"));
        const Json& hairs = Member(json, "browHairs");
        layout.browHairs1 = Spots(Member(hairs, "fuzzyBrow1"));
        layout.browHairs2 = Spots(Member(hairs, "fuzzyBrow2"));
        // The field's present value is its own fallback, so a file without "length" keeps 32.
        layout.hairLength = Number(hairs, "length", layout.hairLength);
        // A missing list arrives as null, and a loop over null runs zero times.
        for (const Json& circle : Member(json, "eyeCircles")) layout.eyeCircles.push_back(Box(circle));
        layout.cucumberTargets = Spots(Member(json, "cucumberTargets"));
        layout.cucumberSize = Number(json, "cucumberSize", layout.cucumberSize);
        layout.bandagePatch = Box(Member(json, "bandagePatch"));
        const Json& size = Member(json, "bandageSize");
        layout.bandageSize = {Number(size, "w", layout.bandageSize.x), Number(size, "h", layout.bandageSize.y)};
    }
    if (const std::optional<Json> tips = ReadJson("Spa/tool_tips", tipsText)) {
        const Json& byTool = Member(*tips, "tips");
        for (const auto& [name, tip] : byTool.items()) {
            layout.toolTips[name] = {Number(tip, "x"), Number(tip, "y")};
        }
    }
    return layout;
}

}  // namespace pelmora
