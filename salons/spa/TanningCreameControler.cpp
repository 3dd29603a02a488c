#include "salons/spa/TanningCreameControler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "kit/ToolBrushes.h"
#include "kit/ToolController.h"
#include "platform/paint/PaintSurface.h"
#include "salons/spa/SpaSalonController.h"

namespace pelmora {

void TanningCreameControler::Start() {
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject); surface && mask) surface->SetDrawingMask(*mask);
}

void TanningCreameControler::Update() {
    if (isSelected && isPainting && Input::PointerWentUp()) OnDeselected();
    // The cream carried straight from its row onto the face starts the tan where it lands, as
    // pressing the hint would: a child's first drag already tans.
    if (isSelected && !isPainting && IsCarried()) {
        if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject); surface && surface->IsHitThisFrame()) {
            OnStartedPainting();
        }
    }
}

bool TanningCreameControler::IsCarried() const {
    SceneObject* parent = GetSceneObject().Parent();
    const auto* tool = parent ? parent->GetComponent<ToolController>() : nullptr;
    return tool && tool->selected && Input::IsPointerHeld();
}

void TanningCreameControler::OnSelected() {
    Log::Info("RESET TANNING OBJECT");
    PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject);
    if (surface) {
        WipeLayer();
        // The lock reads the mask with the threshold: switched on before the lock is made, it is
        // made once, and the calls below find it made.
        surface->SetUseThreshold(true);
        surface->CreateAreaLock(lockSeed, lockSeed);
    }
    isSelected = true;
    if (hintObject) hintObject->SetActive(true);
    SetPictureShown(false);
    if (surface) {
        WipeLayer();
        VectorBrush brush;
        brush.size = brushSize;
        brush.color = color;
        brush.mayPaintOnBlack = false;
        brush.useLockMask = true;
        brush.softEdge = ToolBrushes::skinSoftEdge;
        surface->SetVectorBrush(brush);
        surface->CreateAreaLock(lockSeed, lockSeed);
        surface->SetUseLockArea(true);
        surface->SetUseThreshold(true);
        surface->SetBrushMode(BrushMode::Default);
        surface->SetDrawMode(DrawMode::Default);
    }
    SpaSalonController* spa = SpaSalonController::OnMainCamera();
    if (!spa) return;
    if (spa->tutorialPointer) {
        spa->tutorialPointer->SetActive(true);
        if (auto* animator = spa->tutorialPointer->GetComponent<Animator>()) animator->Play("TanningCreme");
    }
    spa->activeTool = &GetSceneObject();
}

void TanningCreameControler::OnStartedPainting() {
    if (hintObject) hintObject->SetActive(false);
    isPainting = true;
    if (auto* hintTool = hintObject ? hintObject->GetComponent<ToolController>() : nullptr) hintTool->selected = false;
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject)) surface->SetDrawingEnabled(true);
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
    HidePointer();
}

void TanningCreameControler::OnDeselected() {
    isSelected = false;
    isPainting = false;
    SetPictureShown(true);
    ToolBrushes::StopDrawing(targetObject);
    SpaSalonController* spa = SpaSalonController::OnMainCamera();
    if (!spa) return;
    SceneObject* parent = GetSceneObject().Parent();
    const auto* tool = parent ? parent->GetComponent<ToolController>() : nullptr;
    spa->OnToolDeselection(tool ? tool->toolIndexInContainer : -1);
    spa->BlinkRelease();
    HidePointer();
}

void TanningCreameControler::Setup() {
    PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject);
    if (!surface) return;
    WipeLayer();
    surface->CreateAreaLock(lockSeed, lockSeed);
}

void TanningCreameControler::WipeLayer() {
    PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject);
    if (!surface) return;
    if (clearTexture) surface->SetDrawingTexture(*clearTexture);
    if (mask) surface->SetDrawingMask(*mask);
}

void TanningCreameControler::SetPictureShown(bool shown) {
    for (int i = 0; i < 2; ++i) {
        if (SceneObject* part = GetSceneObject().GetChild(i)) part->SetActive(shown);
    }
}

void TanningCreameControler::HidePointer() {
    SpaSalonController* spa = SpaSalonController::OnMainCamera();
    if (spa && spa->tutorialPointer) spa->tutorialPointer->SetActive(false);
}

}  // namespace pelmora
