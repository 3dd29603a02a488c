#include "salons/spa/BandageController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/ToolController.h"
#include "rules/SoundManager.h"

namespace pelmora {
namespace {

void SetImageShown(SceneObject* object, bool shown) {
    if (auto* image = object ? object->GetComponent<Image>() : nullptr) image->SetEnabled(shown);
}

}  // namespace

bool BandageController::IsOverTarget(Vector2 bandage, Vector2 targetPosition, float offset) {
    return std::fabs(bandage.x - targetPosition.x) < offset && std::fabs(bandage.y - targetPosition.y) < offset;
}

void BandageController::Update() {
    if (!selected || isOnTarget || !target) return;
    if (IsOverTarget(GetTransform().Position().XY(), target->GetTransform().Position().XY(), targetOffset)) OnTarget();
}

void BandageController::OnTarget() {
    if (isOnTarget) return;
    isOnTarget = true;
    ToolController* tool = ParentTool();
    if (tool) tool->isDragStayInteractReturn = true;
    SetImageShown(&GetSceneObject(), false);
    if (bandageFolded) bandageFolded->SetActive(true);
    const Vector3 spot = target->GetTransform().Position();
    Transform& transform = GetTransform();
    transform.SetPosition({spot.x, spot.y, transform.Position().z});
    // Let go of the finger: no put-down for this press, so no "action" and no spa call.
    if (tool) tool->selected = false;
    PlayState("BandageRemovalHint");
}

void BandageController::OnSelected() {
    if (!selected) {
        if (auto* rectangle = GetComponent<RectTransform>()) initailPosition = rectangle->AnchoredPosition3D();
        selected = true;
    } else if (isOnTarget) {
        ToolController* tool = ParentTool();
        if (tool && tool->isDragStayInteractReturn) {
            tool->isDragStayInteractReturn = false;
            SetImageShown(target, false);
            if (takenHairs) takenHairs->SetActive(true);
        }
        PlayState("Idle");
    }
}

void BandageController::OnDeselected() {
    if (isOnTarget) {
        LeaveTarget();
        if (selected) SoundManager::Play("ouch!");
    } else {
        ShowRestLook();
        selected = false;
    }
}

void BandageController::OnSwap() {
    if (isOnTarget) {
        LeaveTarget();
        PlayState("Idle");
    } else {
        ShowRestLook();
        selected = false;
    }
}

void BandageController::LeaveTarget() {
    if (ToolController* tool = ParentTool()) tool->isDragStayInteractReturn = false;
    ShowRestLook();
    isOnTarget = false;
}

ToolController* BandageController::ParentTool() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponent<ToolController>() : nullptr;
}

void BandageController::ShowRestLook() {
    if (auto* rectangle = GetComponent<RectTransform>()) rectangle->SetAnchoredPosition3D(initailPosition);
    SetImageShown(&GetSceneObject(), true);
    if (bandageFolded) bandageFolded->SetActive(false);
}

void BandageController::PlayState(const char* state) {
    if (auto* animator = GetComponent<Animator>()) animator->Play(state);
}

}  // namespace pelmora
