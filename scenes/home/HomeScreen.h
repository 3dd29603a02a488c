#pragma once
// "HomeScreen": the title, the play control (to the selection screen), the sound switch and a
// menu toggle; the back key may quit from here.

#include "engine/core/SceneRegistry.h"

namespace pelmora {

class Scene;

void BuildHomeScreen(Scene& scene);

// The images the build loads, for the loading screen to decode ahead.
SceneImageSet HomeScreenImages();

}  // namespace pelmora
