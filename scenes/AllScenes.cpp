#include "scenes/AllScenes.h"

#include "engine/core/SceneRegistry.h"
#include "scenes/EngineDemo.h"

namespace pelmora {

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register("EngineDemo", BuildEngineDemo);
}

}  // namespace pelmora
