#include "salons/spa/PimpleRemovalTool.h"

#include "salons/spa/SpaSalonController.h"
#include "salons/spa/TipRay.h"
#include "rules/SoundManager.h"

namespace pelmora {

void PimpleRemovalTool::Update() {
    if (!isSelected) return;
    if (SceneObject* pimple = TipRay::FirstHitTagged(toolTip, "Pimple", targetObject)) pimple->SetActive(false);
}

void PimpleRemovalTool::OnSelected() {
    isSelected = true;
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
}

void PimpleRemovalTool::OnDeselected() {
    isSelected = false;
    SpaSalonController* spa = SpaSalonController::OnMainCamera();
    if (!spa) return;
    if (spa->AreAllPimplesGone()) SoundManager::Play("pimples");
    spa->BlinkRelease();
}

void PimpleRemovalTool::OnSwap() {
    isSelected = false;
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->canBlink = true;
}

}  // namespace pelmora
