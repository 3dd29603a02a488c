#include "kit/GeneralTool.h"

#include "kit/ToolBrushes.h"
#include "platform/paint/PaintSurface.h"

namespace pelmora {

void GeneralTool::OnSelected() { StartPainting(brushSize); }

void GeneralTool::OnDeselected() {
    isSelected = false;
    ToolBrushes::StopDrawing(targetObject);
}

void GeneralTool::StartPainting(int size, float softEdge) {
    isSelected = true;
    if (PaintSurface* surface = ToolBrushes::SurfaceOf(targetObject)) {
        ToolBrushes::StartPattern(*surface, size, targetDrawTexture.get(), nullptr, softEdge);
    }
}

}  // namespace pelmora
