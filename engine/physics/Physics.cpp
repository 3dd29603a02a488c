#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace pelmora {
namespace {

// Rays start in their own plane (a tool's tip); anything nearer than this counts as that plane.
constexpr float minimumDistance = 1e-4f;

std::optional<RaycastHit> HitOf(Collider& collider, Vector3 origin, Vector3 direction) {
    const Transform& transform = collider.GetTransform();
    const Matrix2D world = transform.WorldMatrix();
    // An object scaled to nothing (a pop-up before it grows) covers no area.
    if (world.Determinant() == 0.0f) return std::nullopt;
    const float depth = transform.Position().z;
    const float distance = (depth - origin.z) / direction.z;
    if (!(distance > minimumDistance) || !std::isfinite(distance)) return std::nullopt;
    const Vector3 point = origin + direction * distance;
    const Vector2 local = world.Inverse().Apply(point.XY());
    if (!collider.ContainsLocalPoint(local)) return std::nullopt;
    return RaycastHit{.collider = &collider,
                      .object = &collider.GetSceneObject(),
                      .point = point,
                      .distance = distance,
                      .textureCoordinate = collider.TextureCoordinateAt(local)};
}

// Every hit in hierarchy order (later drawn on top).
std::vector<RaycastHit> CollectHits(const Engine& engine, Vector3 origin, Vector3 direction) {
    std::vector<RaycastHit> hits;
    if (direction.z == 0.0f || !std::isfinite(direction.z)) return hits;
    for (Collider* collider : engine.FindComponentsOfType<Collider>()) {
        if (!collider->IsEnabled()) continue;
        if (std::optional<RaycastHit> hit = HitOf(*collider, origin, direction)) hits.push_back(*hit);
    }
    return hits;
}

bool IsNearer(const RaycastHit& candidate, const RaycastHit& other) { return candidate.distance < other.distance; }

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Engine& engine, Vector3 origin, Vector3 direction) {
    // Walked without a list of hits: this runs every frame a finger paints or a tool is held.
    if (direction.z == 0.0f || !std::isfinite(direction.z)) return std::nullopt;
    std::optional<RaycastHit> best;
    for (Collider* collider : engine.ComponentsOfType<Collider>()) {
        if (!collider->IsEnabled()) continue;
        const std::optional<RaycastHit> hit = HitOf(*collider, origin, direction);
        // Among equal depths the last in hierarchy order is on top.
        if (hit && (!best || !IsNearer(*best, *hit))) best = hit;
    }
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Engine& engine, Vector3 origin, Vector3 direction) {
    std::vector<RaycastHit> hits = CollectHits(engine, origin, direction);
    // Reversed first, so the stable sort keeps the top-most of equal depths in front.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), IsNearer);
    return hits;
}

}  // namespace pelmora
