#include "kit/ToolBrushes.h"

#include "engine/core/SceneObject.h"
#include "platform/paint/PaintSurface.h"

namespace pelmora {
namespace {

void StartDrawing(PaintSurface& surface, Transform* raySource) {
    if (raySource) {
        surface.SetRaySource(raySource);
        surface.SetUseAlternativeRay(true);
    }
    surface.SetDrawingEnabled(true);
}

}  // namespace

void ToolBrushes::StartPattern(PaintSurface& surface, int size, const Texture* pattern, Transform* raySource,
                               float softEdge) {
    VectorBrush brush;
    brush.size = size;
    brush.pattern = pattern;
    brush.softEdge = softEdge;
    surface.SetVectorBrush(brush);
    surface.SetBrushMode(BrushMode::Pattern);
    surface.SetDrawMode(DrawMode::Pattern);
    StartDrawing(surface, raySource);
}

void ToolBrushes::StartColor(PaintSurface& surface, int size, PaintColor color, Transform* raySource, float softEdge) {
    VectorBrush brush;
    brush.size = size;
    brush.color = color;
    brush.softEdge = softEdge;
    surface.SetVectorBrush(brush);
    surface.SetDrawMode(DrawMode::Default);
    StartDrawing(surface, raySource);
}

void ToolBrushes::StopDrawing(SceneObject* target) {
    if (PaintSurface* surface = SurfaceOf(target)) surface->SetDrawingEnabled(false);
}

PaintSurface* ToolBrushes::SurfaceOf(SceneObject* target) {
    return target ? target->GetComponent<PaintSurface>() : nullptr;
}

}  // namespace pelmora
