#include "scenes/AllScenes.h"

#include "engine/core/SceneRegistry.h"
#include "scenes/EngineDemo.h"
#include "scenes/UiDemo.h"

namespace pelmora {

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register("EngineDemo", BuildEngineDemo);
    registry.Register("UiDemo", BuildUiDemo);
}

}  // namespace pelmora
