#pragma once
// "FinalScreen": the finished girl in front of a background the player picks, the controls
// (background, camera, home, back to the dress-up salon), the banner strip, and the save dialog
// that asks about the captured picture.

#include <string>
#include <vector>

#include "engine/core/SceneRegistry.h"

namespace pelmora {

class Scene;

void BuildFinalScreen(Scene& scene);
// The backgrounds the player cycles through, the first shown first (names under Backgrounds/).
const std::vector<std::string>& FinalScreenBackgrounds();

// The images the build and start load: the first background at once, the others for later.
SceneImageSet FinalScreenImages();

}  // namespace pelmora
