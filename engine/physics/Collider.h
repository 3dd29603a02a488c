#pragma once
// A flat rectangle in its object's plane that rays along the depth axis can hit: placed, rotated
// and scaled with the object, at the object's world depth. Switched off with SetEnabled(false);
// a disabled collider or one on an inactive object is never hit. Presses on it reach its
// object's components as OnPointerDown / OnPointerUp (see ColliderPresses).

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

class Collider : public Component {
public:
    // The rectangle's centre and size in the object's own units (canvas units under a Canvas).
    Vector2 center{};
    Vector2 size{1.0f, 1.0f};

    // Whether a point of the object's own plane lies on the rectangle (edges included).
    bool ContainsLocalPoint(Vector2 localPoint) const;
    // Where a local point lies on the rectangle, (0, 0) its bottom-left corner and (1, 1) its
    // top-right one, in the object's own orientation (a mirrored object mirrors it too).
    Vector2 NormalizedPosition(Vector2 localPoint) const;
    // The texture coordinate a hit reports; only surfaces with a texture have one.
    virtual std::optional<Vector2> TextureCoordinateAt(Vector2 localPoint) const;
};

}  // namespace pelmora
