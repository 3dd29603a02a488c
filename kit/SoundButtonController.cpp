#include "kit/SoundButtonController.h"

#include "rules/SoundManager.h"

namespace pelmora {

void SoundButtonController::Start() { ShowSwitchState(); }

void SoundButtonController::ToogleSound() {
    if (SoundManager* manager = SoundManager::Instance()) manager->ToogleSound();
    ShowSwitchState();
    // Heard only when the switch is now on.
    SoundManager::Play("button");
}

void SoundButtonController::ShowSwitchState() {
    if (soundIcon != nullptr) soundIcon->SetActive(SoundManager::soundOn != 1);
}

}  // namespace pelmora
