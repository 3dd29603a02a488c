#include "kit/ToolController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "kit/ToolSalon.h"
#include "rules/SoundManager.h"

namespace pelmora {

void ToolController::Awake() {
    Input::SetMultiTouchEnabled(false);
    ownColliders = GetSceneObject().GetComponents<Collider>();
}

void ToolController::Start() { initialPosition = AnchoredPosition(); }

void ToolController::Update() {
    LetRaysThroughWhileHeld();
    if (!selected || !isDragable || isOnLockPosition) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector2 pointer = Input::PointerPosition();
    const Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    Transform& transform = GetTransform();
    transform.SetPosition({world.x, world.y, transform.Position().z});
}

void ToolController::OnPointerDown() { PickUp(); }

void ToolController::OnPointerUp() { PutDown(); }

void ToolController::PickUp() {
    if (selected) return;
    selected = true;
    LetRaysThroughWhileHeld();
    Notify(methodToTriggerOnSelected);
    if (ToolSalon* salon = ToolSalon::Of(GetEngine())) salon->OnToolPickedUp(toolIndexInContainer);
    SoundManager::Play("interact");
}

void ToolController::PutDown() {
    if (!selected) return;
    selected = false;
    LetRaysThroughWhileHeld();
    if (!isDragStayInteractReturn || (displaced && isDragable)) {
        SetAnchoredPosition(initialPosition);
        displaced = false;
    } else {
        displaced = true;
    }
    Notify(methodToTriggerOnDeselected);
    if (ToolSalon* salon = ToolSalon::Of(GetEngine())) salon->OnToolPutDown(toolIndexInContainer);
    if (canPlayActionCompletedSound) SoundManager::Play("action");
}

void ToolController::OnSwap() { Notify(methodToTriggerOnSwap); }

void ToolController::OnLockOnPosition() {
    isOnLockPosition = true;
    displaced = true;
    selected = false;
}

void ToolController::OnToolSelected() { Log::Info("Tool selected"); }

void ToolController::OnToolDeselected() { Log::Info("Tool deselected"); }

Vector3 ToolController::AnchoredPosition() const {
    if (auto* rectangle = GetComponent<RectTransform>()) return rectangle->AnchoredPosition3D();
    return GetTransform().LocalPosition();
}

void ToolController::SetAnchoredPosition(Vector3 position) {
    if (auto* rectangle = GetComponent<RectTransform>()) {
        rectangle->SetAnchoredPosition3D(position);
    } else {
        GetTransform().SetLocalPosition(position);
    }
}

void ToolController::LetRaysThroughWhileHeld() {
    if (areCollidersLettingThrough == selected) return;
    areCollidersLettingThrough = selected;
    for (Collider* collider : ownColliders) collider->SetEnabled(!selected);
}

void ToolController::Notify(const std::string& message) const {
    if (!sendMessageToChildren || message.empty()) return;
    // Copy the receivers first: a handler may change the list (a tool rewired by its own message).
    const std::vector<SceneObject*> receivers = nottifyObjectsOnInteraction;
    for (SceneObject* receiver : receivers) {
        if (receiver && receiver->IsActiveInHierarchy()) SendMessage(*receiver, message);
    }
}

}  // namespace pelmora
