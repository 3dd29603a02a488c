#pragma once
// Every scene the game can load. Called once at boot by the app and by the test harness:
// static registration does not survive linking from static libraries, so scenes are listed here.

namespace pelmora {

class SceneRegistry;

void RegisterAllScenes(SceneRegistry& registry);

}  // namespace pelmora
