#pragma once
// "Loading": reached only from an animation event (AnimEvents); a loading picture on the scene's
// canvas whose intro clip leads on to the splash screen. "PreloadScene" is built on the picture
// alone.

#include "engine/core/SceneRegistry.h"

namespace pelmora {

class Scene;

// Seconds the "Loading" scene shows before its clip loads "Splash".
inline constexpr float introSeconds = 2.0f;

void BuildLoadingScene(Scene& scene);
// BuildLoadingScene with the intro that ends in the splash screen.
void BuildIntroLoadingScene(Scene& scene);
// What both loading scenes load: their canvas's sheets and nothing of their own beside them.
SceneImageSet LoadingSceneImages();

}  // namespace pelmora
