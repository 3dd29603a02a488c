#include "kit/BrushController.h"

#include "engine/core/Engine.h"
#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "platform/paint/PaintSurface.h"
#include "salons/spa/SpaSalonController.h"
#include "kit/ToolBrushes.h"
#include "kit/ToolController.h"
#include "rules/SoundManager.h"

namespace pelmora {

void BrushController::Awake() { facePaintController = GetEngine().Find("FacePaintSalon"); }

void BrushController::Update() {
    if (isSelected && Input::PointerWentUp()) OnDeselected();
}

void BrushController::OnSelected() {
    isSelected = true;
    if (brushTip) brushTip->SetActive(true);
    if (auto* tool = GetComponent<ToolController>()) tool->selected = true;
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject)) {
        ToolBrushes::StartPattern(*surface, brushSize, targetDrawTexture.get(),
                                  brushTip ? &brushTip->GetTransform() : nullptr);
    }
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
    SetFacePaintEyesShut(true);
}

void BrushController::OnDeselected() {
    OnSwap();
    const std::string& scene = GetEngine().ActiveSceneName();
    if (scene == "SpaSalon") SoundManager::Play("natural");
    if (scene == "FacePaintSalon") SoundManager::Play("shout");
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkRelease();
    SetFacePaintEyesShut(false);
}

void BrushController::OnSwap() {
    isSelected = false;
    if (brushTip) brushTip->SetActive(false);
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject)) {
        surface->SetUseAlternativeRay(false);
        surface->SetDrawingEnabled(false);
    }
    if (GetComponent<ToolController>()) SendMessage(GetSceneObject(), "OnMouseUp");
}

void BrushController::SetFacePaintEyesShut(bool shut) {
    // The face-paint salon owns its eyes and blinking; it answers these by name.
    if (!facePaintController) return;
    SendMessage(*facePaintController, shut ? "OnBrushHeld" : "OnBrushReleased");
}

}  // namespace pelmora
