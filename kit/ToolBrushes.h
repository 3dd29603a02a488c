#pragma once
// The two ways a spa tool (or the face-paint brush) sets up a painting surface when it is
// taken: painting a pattern's own pixels, or painting one colour (a transparent colour erases).
// Both leave the surface drawing.

#include <memory>

#include "platform/paint/PaintCanvas.h"

namespace pelmora {

class PaintSurface;
class SceneObject;
class Transform;

class ToolBrushes {
public:
    // How much of the radius the spa's skin brushes fade over, so washing, the mask and the tan
    // leave no hard rim where a stroke stops.
    static constexpr float skinSoftEdge = 0.4f;

    // A pattern brush of that radius; with a ray source the strokes follow it instead of the pointer.
    static void StartPattern(PaintSurface& surface, int size, const Texture* pattern, Transform* raySource = nullptr,
                             float softEdge = 0.0f);
    // A colour brush; brush mode and draw mode stay at default.
    static void StartColor(PaintSurface& surface, int size, PaintColor color, Transform* raySource = nullptr,
                           float softEdge = 0.0f);
    static void StopDrawing(SceneObject* target);
    // The surface of a target object, or nullptr.
    static PaintSurface* SurfaceOf(SceneObject* target);
};

}  // namespace pelmora
