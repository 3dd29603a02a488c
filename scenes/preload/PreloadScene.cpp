#include "scenes/preload/PreloadScene.h"

#include "engine/core/Scene.h"
#include "kit/PreloadScript.h"
#include "scenes/loading/LoadingScene.h"

namespace pelmora {

void BuildPreloadScene(Scene& scene) {
    // The loading scene the player passes between screens looks like the other loading scene.
    BuildLoadingScene(scene);
    scene.CreateObject("PreloadScript").AddComponent<PreloadScript>();
}

}  // namespace pelmora
