#include "kit/BrushController.h"

#include "engine/core/Engine.h"
#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "platform/paint/PaintSurface.h"
#include "kit/ToolBrushes.h"
#include "kit/ToolController.h"
#include "kit/ToolSalon.h"
#include "rules/SoundManager.h"

namespace pelmora {

void BrushController::Update() {
    if (isSelected && Input::PointerWentUp()) OnDeselected();
}

void BrushController::OnSelected() {
    isSelected = true;
    if (brushTip) brushTip->SetActive(true);
    if (auto* tool = GetComponent<ToolController>()) tool->selected = true;
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject)) {
        ToolBrushes::StartPattern(*surface, brushSize, targetDrawTexture.get(),
                                  brushTip ? &brushTip->GetTransform() : nullptr, softEdge);
    }
    if (ToolSalon* salon = ToolSalon::Of(GetEngine())) salon->OnBrushHeld();
}

void BrushController::OnDeselected() {
    OnSwap();
    if (ToolSalon* salon = ToolSalon::Of(GetEngine())) {
        SoundManager::Play(salon->BrushReleaseSound());
        salon->OnBrushReleased();
    }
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

}  // namespace pelmora
