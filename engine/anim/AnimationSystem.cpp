#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"

namespace pelmora {
namespace {

// The lists are made before the pass: an event may deactivate or destroy what comes later, and
// removal waits for the end of the frame, so checking each entry before its turn is enough.
template <class T>
void AdvanceAll(Engine& engine, float seconds) {
    for (T* component : engine.FindComponentsOfType<T>()) {
        if (!component->IsActiveAndEnabled() || component->GetSceneObject().IsDestroyed()) continue;
        engine.RunGuarded(*component, "animation", [component, seconds] { component->Advance(seconds); });
    }
}

}  // namespace

void AnimationSystem::AfterUpdate(Engine& engine) {
    const float seconds = engine.DeltaTime();
    AdvanceAll<Animator>(engine, seconds);
    AdvanceAll<ParticleSystem>(engine, seconds);
}

}  // namespace pelmora
