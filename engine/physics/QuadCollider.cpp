#include "engine/physics/QuadCollider.h"

#include <algorithm>

namespace pelmora {

std::optional<Vector2> QuadCollider::TextureCoordinateAt(Vector2 localPoint) const {
    // Hits on the very edge may land a rounding error outside; a texture lookup needs 0..1.
    const Vector2 position = NormalizedPosition(localPoint);
    return Vector2{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
}

}  // namespace pelmora
