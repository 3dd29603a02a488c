#include "scenes/PreloadScene.h"

#include "engine/core/Scene.h"
#include "scenes/common/PersistentObjects.h"
#include "shell/PreloadScript.h"

namespace pelmora {

void BuildPreloadScene(Scene& scene) {
    AddPersistentObjects(scene);
    scene.CreateObject("PreloadScript").AddComponent<PreloadScript>();
}

}  // namespace pelmora
