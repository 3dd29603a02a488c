#pragma once
// The spa art's suggested places (Spa/layout.json) and tool tips (Spa/tool_tips.json), read once
// per scene build. A missing or malformed file gives empty lists and an error line, so the scene
// still builds (without the pieces it cannot place).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace pelmora {

struct FaceSpot {
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    // Degrees from pointing up (brow hairs).
    float angle = 0.0f;
};

struct FaceBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct SpaArtLayout {
    std::vector<FaceSpot> pimples;
    std::vector<FaceSpot> browHairs1;
    std::vector<FaceSpot> browHairs2;
    float hairLength = 32.0f;
    std::vector<FaceBox> eyeCircles;
    std::vector<FaceSpot> cucumberTargets;
    float cucumberSize = 110.0f;
    FaceBox bandagePatch;
    Vector2 bandageSize{124.0f, 50.0f};
    // Tool name -> tip in the 256 x 256 picture (top-left origin, y down).
    std::map<std::string, Vector2> toolTips;

    static SpaArtLayout Load();
    // The same from the two files' texts; a text that is missing or not a JSON object leaves its
    // lists empty (and says so).
    static SpaArtLayout FromTexts(const std::optional<std::string>& layoutText, const std::optional<std::string>& tipsText);
};

}  // namespace pelmora
