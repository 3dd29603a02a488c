#pragma once
// The collider of a textured quad (a painting surface's mesh): its hits report where they land
// in the quad's texture, u from the left edge and v from the bottom edge, both 0..1.

#include "engine/physics/Collider.h"

namespace pelmora {

class QuadCollider : public Collider {
public:
    std::optional<Vector2> TextureCoordinateAt(Vector2 localPoint) const override;
};

}  // namespace pelmora
