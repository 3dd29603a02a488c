#include "engine/physics/ColliderPresses.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Camera.h"

namespace pelmora {

void ColliderPresses::Input(Engine& engine) {
    // A release first: a new press in the same frame starts after the old one ended.
    if (pelmora::Input::PointerWentUp()) Release();
    if (!pelmora::Input::PointerWentDown() || pelmora::Input::IsPressTakenByUi()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector2 pointer = pelmora::Input::PointerPosition();
    Press(engine, camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f}));
}

void ColliderPresses::OnObjectDestroyed(Engine&, SceneObject& object) {
    if (&object == pressedObject) pressedObject = nullptr;
}

SceneObject* ColliderPresses::Press(Engine& engine, Vector3 rayOrigin) {
    Release();
    const std::optional<RaycastHit> hit = Physics::Raycast(engine, rayOrigin);
    if (!hit) return nullptr;
    pressedObject = hit->object;
    // Copy the components first: a handler may add or remove components of its object.
    for (Component* component : pressedObject->Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        engine.RunGuarded(*component, "OnPointerDown", [component] { component->OnPointerDown(); });
    }
    return hit->object;
}

void ColliderPresses::Release() {
    SceneObject* released = std::exchange(pressedObject, nullptr);
    // An object deactivated while held gets no release, as it gets no other call while inactive.
    if (!released || released->IsDestroyed() || !released->IsActiveInHierarchy()) return;
    Engine& engine = released->GetScene().GetEngine();
    for (Component* component : released->Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        engine.RunGuarded(*component, "OnPointerUp", [component] { component->OnPointerUp(); });
    }
}

}  // namespace pelmora
