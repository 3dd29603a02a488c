#pragma once
// Places on the 512 x 512 face canvas (top-left origin, y down, as the art's layout files give
// them) as layout rectangles inside the face holder, whose own units are face-canvas pixels with
// the origin at its centre and y up.

#include "engine/ui/RectTransform.h"

namespace pelmora {

class FaceCanvasLayout {
public:
    static constexpr float canvasSize = 512.0f;

    // The rectangle with top-left corner (x, y) and size (width, height).
    static RectLayout Rectangle(float x, float y, float width, float height);
    // A square of `size` centred on (x, y).
    static RectLayout Around(float x, float y, float size);
    // The point (x, y) in the holder's own units.
    static Vector2 Point(float x, float y);
};

}  // namespace pelmora
