#include "salons/spa/TowelController.h"

#include "kit/ToolBrushes.h"
#include "platform/paint/PaintSurface.h"
#include "salons/spa/SpaSalonController.h"

namespace pelmora {

void TowelController::OnSelected() {
    isSelected = true;
    // Red with no alpha: the canvas takes the colour as it is, so the pixels become transparent.
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject)) {
        ToolBrushes::StartColor(*surface, brushSize, PaintColor{.red = 1.0f, .green = 0.0f, .blue = 0.0f, .alpha = 0.0f}, nullptr,
                                ToolBrushes::skinSoftEdge);
    }
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkHold();
}

void TowelController::OnDeselected() {
    isSelected = false;
    ToolBrushes::StopDrawing(targetObject);
    if (SpaSalonController* spa = SpaSalonController::OnMainCamera()) spa->BlinkRelease();
}

}  // namespace pelmora
