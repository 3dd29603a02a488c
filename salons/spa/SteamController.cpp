#include "salons/spa/SteamController.h"

#include "engine/anim/ParticleSystem.h"
#include "salons/spa/SpaSalonController.h"
#include "salons/spa/TipRay.h"
#include "rules/SoundManager.h"

namespace pelmora {

void SteamController::Update() {
    if (!isWorking) return;
    SceneObject* pimple = TipRay::FirstHitTagged(toolTip, "Pimple", pimplesTarget);
    if (!pimple) return;
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->SteamPimpleObject(pimple->GetTransform());
}

void SteamController::StartSteam() {
    if (steamParticle) steamParticle->Play();
    isWorking = true;
    SoundManager::Play("steam");
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->canBlink = false;
}

void SteamController::StopSteam() {
    if (steamParticle) steamParticle->Stop();
    isWorking = false;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound("steam");
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->canBlink = true;
}

}  // namespace pelmora
