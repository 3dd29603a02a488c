#include "salons/spa/CucumberController.h"

#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "salons/spa/CucumberSnap.h"
#include "salons/spa/SpaSalonController.h"
#include "kit/ToolController.h"
#include "rules/SoundManager.h"

namespace pelmora {

void CucumberController::Update() {
    if (isSpawner || !isSelected) return;
    CarryTowardsEyes();
    // The press began on the spawner, so the slice ends its own carry; after a snap in this
    // frame its tool is no longer held and the put-down does nothing.
    if (Input::PointerWentUp()) SendMessage(GetSceneObject(), "OnMouseUp");
}

void CucumberController::OnSpawnCucumber() {
    SceneObject* slice = nullptr;
    for (SceneObject* candidate : {cucumber1, cucumber2}) {
        if (candidate && !candidate->IsActiveInHierarchy()) {
            slice = candidate;
            break;
        }
    }
    if (!slice) return;
    slice->SetActive(true);
    if (CucumberController* carried = SliceOf(slice)) carried->isSelected = true;
    if (auto* tool = slice->GetComponent<ToolController>()) tool->selected = true;
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
}

void CucumberController::OnDeselection() {
    if (isSpawner) {
        DeselectAll();
        return;
    }
    SpaSalonController* spa = SpaSalonController::OnMainCamera();
    ToolController* tool = SliceTool();
    if (isSelected) {
        // Carried and dropped away from the eyes.
        isSelected = false;
        GetSceneObject().SetActive(false);
        if (tool) tool->selected = false;
        if (spawner && !spawner->eye1Covered && !spawner->eye2Covered && spa) {
            spa->ShowOpenEyes();
            spa->eyesShut = false;
        }
        ClearFlags();
    } else if (tool && tool->isOnLockPosition) {
        // A pinned slice tapped away.
        GetSceneObject().SetActive(false);
        tool->selected = false;
        tool->isOnLockPosition = false;
        if (spawner && !(spawner->eye1Covered && spawner->eye2Covered) && spa) {
            spa->ShowOpenEyes();
            spa->eyesShut = false;
            SoundManager::Play("action");
        }
        ClearFlags();
    }
    if (spawner && !spawner->eye1Covered && !spawner->eye2Covered && spa) {
        spa->blinkCounter = 0;
        spa->canBlink = true;
    }
}

void CucumberController::PassMessage() { SendMessage(GetSceneObject(), "OnMouseUp"); }

void CucumberController::SpawnCucumber() { isSelected = false; }

void CucumberController::OnInteraction() {}

void CucumberController::Reset() {
    if (!isSpawner) return;
    eye1Covered = false;
    eye2Covered = false;
    for (SceneObject* slice : {cucumber1, cucumber2}) {
        if (!slice) continue;
        if (CucumberController* piece = SliceOf(slice)) {
            piece->eye1Covered = false;
            piece->eye2Covered = false;
            piece->isSelected = false;
        }
        if (auto* tool = slice->GetComponent<ToolController>()) {
            tool->SetAnchoredPosition(tool->initialPosition);
            tool->selected = false;
            tool->isOnLockPosition = false;
        }
        slice->SetActive(false);
    }
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) {
        spa->eyesShut = false;
        spa->canBlink = true;
    }
}

void CucumberController::CarryTowardsEyes() {
    if (!spawner || !spawner->targetEye1 || !spawner->targetEye2) return;
    const Vector2 slice = GetTransform().Position().XY();
    const CoveredEye eye =
        CucumberSnap::EyeToCover(spawner->targetEye1->GetTransform().Position().XY(),
                                 spawner->targetEye2->GetTransform().Position().XY(), slice, targetActiveRange,
                                 spawner->eye1Covered, spawner->eye2Covered);
    if (eye != CoveredEye::None) Cover(eye == CoveredEye::First);
}

void CucumberController::Cover(bool firstEye) {
    isSelected = false;
    (firstEye ? spawner->eye1Covered : spawner->eye2Covered) = true;
    (firstEye ? eye1Covered : eye2Covered) = true;
    if (ToolController* tool = SliceTool()) tool->OnLockOnPosition();
    const Vector3 eye = (firstEye ? spawner->targetEye1 : spawner->targetEye2)->GetTransform().Position();
    Transform& transform = GetTransform();
    transform.SetPosition({eye.x, eye.y, transform.Position().z});
}

void CucumberController::DeselectAll() {
    for (SceneObject* slice : {cucumber1, cucumber2}) {
        if (!slice || !slice->IsActiveInHierarchy()) continue;
        if (CucumberController* piece = SliceOf(slice)) piece->PassMessage();
    }
    eye1Covered = false;
    eye2Covered = false;
    for (SceneObject* slice : {cucumber1, cucumber2}) {
        if (CucumberController* piece = SliceOf(slice)) {
            piece->isSelected = false;
            piece->eye1Covered = false;
            piece->eye2Covered = false;
        }
    }
}

void CucumberController::ClearFlags() {
    if (spawner) {
        if (eye1Covered) spawner->eye1Covered = false;
        if (eye2Covered) spawner->eye2Covered = false;
    }
    eye1Covered = false;
    eye2Covered = false;
}

ToolController* CucumberController::SliceTool() const { return GetComponent<ToolController>(); }

CucumberController* CucumberController::SliceOf(SceneObject* slice) {
    return slice ? slice->GetComponent<CucumberController>() : nullptr;
}

}  // namespace pelmora
