#pragma once
// "FinalScreen": the finished girl in front of a background the player picks, the controls
// (background, camera, home, back to the dress-up salon), the banner strip, and the save dialog
// that asks about the captured picture.

namespace pelmora {

class Scene;

void BuildFinalScreen(Scene& scene);

}  // namespace pelmora
