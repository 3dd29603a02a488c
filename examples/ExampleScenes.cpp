/*
 * Enters the demo scenes in the registry by name, passing each builder as a function without
 * calling it here.
 */
#include "examples/ExampleScenes.h"

#include "engine/core/SceneRegistry.h"
#include "examples/EngineDemo.h"
#include "examples/PaintDemo.h"
#include "examples/UiDemo.h"

namespace pelmora {

void RegisterExampleScenes(SceneRegistry& registry) {
    registry.Register("EngineDemo", BuildEngineDemo);
    registry.Register("UiDemo", BuildUiDemo);
    registry.Register("PaintDemo", BuildPaintDemo);
}

}  // namespace pelmora
