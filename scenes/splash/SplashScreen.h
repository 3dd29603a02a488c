#pragma once
// "Splash": the title art and the "ProgressBar" that SplashScene fills before the home screen.

#include "engine/core/SceneRegistry.h"

namespace pelmora {

class Scene;

void BuildSplashScreen(Scene& scene);

// The images the build loads, for the loading screen to decode ahead.
SceneImageSet SplashImages();

}  // namespace pelmora
