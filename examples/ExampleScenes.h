#pragma once
// Small scenes that show one engine piece at work (the frame, painting, the UI widgets). They are
// not part of the game: tests and anyone learning the engine register them next to its scenes.

namespace pelmora {

class SceneRegistry;

void RegisterExampleScenes(SceneRegistry& registry);

}  // namespace pelmora
