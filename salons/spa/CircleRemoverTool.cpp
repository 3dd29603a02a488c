#include "salons/spa/CircleRemoverTool.h"

#include "kit/ToolBrushes.h"
#include "platform/paint/PaintSurface.h"

namespace pelmora {

void CircleRemoverTool::OnToolSelected() { isSelected = true; }

void CircleRemoverTool::OnToolDeselected() {
    isSelected = false;
    isInActiveZone = false;
    StopErasing();
}

void CircleRemoverTool::OnEnterActveZone(int) {
    // Both surfaces, whichever zone was entered: each erases only where the tip's ray meets it first.
    for (SceneObject* target : targets) {
        if (PaintSurface* surface = ToolBrushes::SurfaceOf(target)) {
            ToolBrushes::StartColor(*surface, eraserSize, PaintColor{}, toolTip ? &toolTip->GetTransform() : nullptr);
        }
    }
}

void CircleRemoverTool::OnLeaveActiveZone() {
    isInActiveZone = false;
    StopErasing();
}

void CircleRemoverTool::StopErasing() {
    for (SceneObject* target : targets) ToolBrushes::StopDrawing(target);
}

}  // namespace pelmora
