#pragma once
// "Loading": reached only from an animation event; a loading picture on the scene's canvas.
// "PreloadScene" is built on it.

namespace pelmora {

class Scene;

void BuildLoadingScene(Scene& scene);

}  // namespace pelmora
