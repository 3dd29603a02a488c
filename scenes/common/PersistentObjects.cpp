#include "scenes/common/PersistentObjects.h"

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "shell/AppConfiguration.h"
#include "shell/GlobalVariables.h"

namespace pelmora {
namespace {

void AddGlobalVariables(Scene& scene) {
    SceneObject& holder = scene.CreateObject(std::string(AppConfiguration::hostMessageTarget));
    auto& globals = holder.AddComponent<GlobalVariables>();
    globals.itemLockConfiguration = Resources::LoadText(AppConfiguration::itemLockConfigurationPath);
}

}  // namespace

void AddPersistentObjects(Scene& scene) { AddGlobalVariables(scene); }

}  // namespace pelmora
