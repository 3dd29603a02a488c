/*
 * Creates a scene object and puts the ad manager component on it at once.
 */
#include "ads/AdManagerObject.h"

#include "ads/AdManager.h"
#include "engine/core/Scene.h"

namespace pelmora {

SceneObject& AddAdManager(Scene& scene) {
    SceneObject& object = scene.CreateObject("AdManager");
    object.AddComponent<AdManager>();
    return object;
}

}  // namespace pelmora
