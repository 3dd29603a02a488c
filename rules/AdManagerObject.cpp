#include "rules/AdManagerObject.h"

#include "engine/core/Scene.h"
#include "rules/AdManager.h"

namespace pelmora {

SceneObject& AddAdManager(Scene& scene) {
    SceneObject& object = scene.CreateObject("AdManager");
    object.AddComponent<AdManager>();
    return object;
}

}  // namespace pelmora
