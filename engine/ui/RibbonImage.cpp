/*
 * Skips its own drawing unless at least one Text found among its object's children holds a
 * character that is not whitespace; otherwise Image::Draw does the work.
 */
#include "engine/ui/RibbonImage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace pelmora {
namespace {

bool ShowsSomething(const Text& label) {
    // The unsigned char matters: std::isspace is undefined for negative values, which UTF-8 bytes
    // can become.
    return std::any_of(label.text.begin(), label.text.end(),
                       [](unsigned char character) { return !std::isspace(character); });
}

}  // namespace

void RibbonImage::Draw(ScenePainter& painter, const Color& tint) {
    const std::vector<Text*> labels = GetSceneObject().GetComponentsInChildren<Text>();
    if (std::none_of(labels.begin(), labels.end(), [](const Text* label) { return ShowsSomething(*label); })) return;
    Image::Draw(painter, tint);
}

}  // namespace pelmora
