#include "engine/physics/Collider.h"

namespace pelmora {

bool Collider::ContainsLocalPoint(Vector2 localPoint) const {
    const float halfWidth = size.x * 0.5f;
    const float halfHeight = size.y * 0.5f;
    return localPoint.x >= center.x - halfWidth && localPoint.x <= center.x + halfWidth &&
           localPoint.y >= center.y - halfHeight && localPoint.y <= center.y + halfHeight;
}

Vector2 Collider::NormalizedPosition(Vector2 localPoint) const {
    // A collider of no width or height has no inside to measure; its middle stands for all of it.
    const float u = size.x == 0.0f ? 0.5f : (localPoint.x - (center.x - size.x * 0.5f)) / size.x;
    const float v = size.y == 0.0f ? 0.5f : (localPoint.y - (center.y - size.y * 0.5f)) / size.y;
    return {u, v};
}

std::optional<Vector2> Collider::TextureCoordinateAt(Vector2) const { return std::nullopt; }

}  // namespace pelmora
