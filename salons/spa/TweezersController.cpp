#include "salons/spa/TweezersController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "salons/spa/SpaSalonController.h"
#include "salons/spa/TipRay.h"
#include "rules/SoundManager.h"

namespace pelmora {

void TweezersController::OnToolSelected() {
    isSelected = true;
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
}

void TweezersController::OnToolDeselected() {
    isSelected = false;
    isInActiveZone = false;
    StopSnipping();
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkRelease();
}

void TweezersController::OnSwipe() {
    isSelected = false;
    isInActiveZone = false;
    PlayState("Idle");
    if (particles) particles->Stop();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound("scissors");
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->canBlink = true;
}

void TweezersController::OnEnterActveZone(int) {
    PlayState("TweezersAction");
    if (particles) particles->Play();
    SoundManager::Play("scissors");
}

void TweezersController::OnLeaveActiveZone() {
    isInActiveZone = false;
    StopSnipping();
}

void TweezersController::WhileInZone() {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(targets.size())) return;
    SceneObject* hair = TipRay::FirstHit(toolTip);
    if (!hair || hair->Tag() != "Brow" || !hair->Parent()) return;
    if (hair->Parent()->Parent() == targets[static_cast<std::size_t>(targetIndex)]) hair->SetActive(false);
}

void TweezersController::StopSnipping() {
    PlayState("Idle");
    if (particles) particles->Stop();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound("scissors");
    SpaSalonController* spa = SpaSalonController::OnMainCamera();
    if (spa && spa->AreAllBrowHairsGone()) SoundManager::Play("brows!");
}

void TweezersController::PlayState(const char* state) {
    if (toolAnimator) toolAnimator->Play(state);
}

}  // namespace pelmora
