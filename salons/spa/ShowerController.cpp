#include "salons/spa/ShowerController.h"

#include "engine/anim/ParticleSystem.h"
#include "platform/paint/PaintSurface.h"
#include "salons/spa/SpaSalonController.h"
#include "kit/ToolBrushes.h"
#include "rules/SoundManager.h"

namespace pelmora {

void ShowerController::StartShower() {
    if (waterParticle) waterParticle->Play();
    isWorking = true;
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject)) {
        ToolBrushes::StartPattern(*surface, brushSize, showertexture.get(), nullptr, ToolBrushes::skinSoftEdge);
    }
    SoundManager::Play("shower");
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
}

void ShowerController::StopShower() {
    if (waterParticle) waterParticle->Stop();
    isWorking = false;
    ToolBrushes::StopDrawing(targetObject);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound("shower");
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkRelease();
}

}  // namespace pelmora
