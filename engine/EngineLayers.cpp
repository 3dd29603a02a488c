/*
 * Calls ReturnLargeBlocksToTheSystem before any system is added, then adds the systems one by one
 * and hands back the renderer so the caller can go on configuring it.
 */
#include "engine/EngineLayers.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticlePainter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/MemoryPolicy.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/ColliderPresses.h"
#include "engine/resources/UnusedImageRelease.h"
#include "engine/ui/UiSystem.h"

namespace pelmora {

SceneRenderer& InstallEngineLayers(Engine& engine, std::unique_ptr<AudioDevice> audioDevice) {
    ReturnLargeBlocksToTheSystem();
    engine.AddSystem<InputSystem>();
    engine.AddSystem<UiSystem>();
    engine.AddSystem<ColliderPresses>();
    engine.AddSystem<AnimationSystem>();
    engine.AddSystem<AudioSystem>(std::move(audioDevice));
    engine.AddSystem<UnusedImageRelease>();
    SceneRenderer& renderer = engine.AddSystem<SceneRenderer>();
    // Particles are drawn as a pass of the renderer, not as a system of their own.
    renderer.AddWorldPass(ParticlePainter::DrawAll);
    return renderer;
}

}  // namespace pelmora
