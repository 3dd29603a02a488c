#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"

namespace pelmora {
namespace {

// The lists are made before the pass: an event may deactivate or destroy what comes later, and
// removal waits for the end of the frame, so checking each entry before its turn is enough.
template <class T>
void AdvanceAll(Engine& engine, float seconds, std::vector<Component*>& pass) {
    const ComponentList<T> found = engine.ComponentsOfType<T>();
    pass.assign(found.begin(), found.end());
    for (Component* entry : pass) {
        T* component = static_cast<T*>(entry);
        if (!component->IsActiveAndEnabled() || component->GetSceneObject().IsDestroyed()) continue;
        engine.RunGuarded(*component, "animation", [component, seconds] { component->Advance(seconds); });
    }
}

}  // namespace

void AnimationSystem::AfterUpdate(Engine& engine) {
    const float seconds = engine.DeltaTime();
    AdvanceAll<Animator>(engine, seconds, pass);
    AdvanceAll<ParticleSystem>(engine, seconds, pass);
}

}  // namespace pelmora
