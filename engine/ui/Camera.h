#pragma once
// An orthographic camera looking along +z from its object's position: the screen shows
// 2 * orthographicSize world units from bottom to top (10 by default), as wide as the screen's
// aspect makes it. Screen points are pixels, origin bottom-left, y up (see Screen.h); a screen
// point's z is the distance in front of the camera.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace pelmora {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The enabled camera on an active object tagged "MainCamera", else the first enabled camera
    // of the running engine; nullptr when there is none.
    static Camera* Main();

    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    float PixelsPerWorldUnit() const;
    float WorldHeight() const { return orthographicSize * 2.0f; }
    float WorldWidth() const;
};

}  // namespace pelmora
