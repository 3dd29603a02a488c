#include "kit/ItemDragScript.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

#include <algorithm>

namespace pelmora {
namespace {

Vector3 Lerp(Vector3 from, Vector3 to, float factor) {
    const float share = std::clamp(factor, 0.0f, 1.0f);
    return from + (to - from) * share;
}

}  // namespace

void ItemDragScript::Awake() {
    isHoldingItem = false;
    startPosition = GetTransform().LocalPosition();
}

void ItemDragScript::Update() {
    const float deltaTime = GetEngine().DeltaTime();
    Transform& transform = GetTransform();
    if (isHoldingItem) {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vector2 pointer = Input::PointerPosition();
        const Vector3 target =
            camera->ScreenToWorldPoint({pointer.x + offsetVector.x, pointer.y + offsetVector.y, heldDepth});
        transform.SetPosition(Lerp(transform.Position(), target, draggingSpeed * deltaTime));
    } else if (returnToStartPosition) {
        const Vector3 rest{startPosition.x, startPosition.y, restingDepth};
        transform.SetLocalPosition(Lerp(transform.LocalPosition(), rest, draggingSpeed * deltaTime / 1.5f));
    }
}

void ItemDragScript::OnPointerDown() {
    isHoldingItem = true;
    if (scaleWhenGrabbed) GetTransform().SetLocalScale(scaleVector);
}

void ItemDragScript::OnPointerUp() {
    isHoldingItem = false;
    if (scaleWhenGrabbed) GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace pelmora
