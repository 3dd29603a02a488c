/*
 * Builds a spinner whose child light sits one unit to its side, so turning the parent carries it
 * round, and gives the script that light.
 */
#include "examples/EngineDemo.h"

#include "engine/core/Scene.h"
#include "examples/EngineDemoPulse.h"

namespace pelmora {

void BuildEngineDemo(Scene& scene) {
    SceneObject& spinner = scene.CreateObject("Spinner");
    spinner.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    SceneObject& light = spinner.CreateChild("Light");
    light.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto& pulse = spinner.AddComponent<EngineDemoPulse>();
    pulse.light = &light;
}

}  // namespace pelmora
