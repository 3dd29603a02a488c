/*
 * Turns top-left, y-down canvas pixels into centre-origin, y-up units; both rectangle makers go
 * through Point, which maps (182, 270) to (-74, -14).
 */
#include "scenes/spa/FaceCanvasLayout.h"

namespace pelmora {

Vector2 FaceCanvasLayout::Point(float x, float y) { return {x - canvasSize / 2.0f, canvasSize / 2.0f - y}; }

RectLayout FaceCanvasLayout::Rectangle(float x, float y, float width, float height) {
    RectLayout layout;
    layout.anchoredPosition = Point(x + width / 2.0f, y + height / 2.0f);
    layout.sizeDelta = {width, height};
    return layout;
}

RectLayout FaceCanvasLayout::Around(float x, float y, float size) {
    return Rectangle(x - size / 2.0f, y - size / 2.0f, size, size);
}

}  // namespace pelmora
