#pragma once
// Ray casts against the colliders of the active and the persistent scene. Every collider is a flat
// rectangle at its object's world depth, so a ray meets each at most once; the nearest along the
// ray wins, and among colliders at the same depth the one drawn on top (later in hierarchy order,
// the active scene before the persistent one).
//
// A collider at the ray's own starting depth, or behind it, is not hit: a tool's tip ray starts in
// the tool's plane and must not find the tool itself.

#include <optional>
#include <vector>

#include "engine/core/Vector.h"

namespace pelmora {

class Collider;
class Engine;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    // The world point where the ray meets the collider's plane.
    Vector3 point{};
    // Distance along the ray (world units for a unit direction).
    float distance = 0.0f;
    // Set for colliders with a texture (QuadCollider): u, v in 0..1, v = 0 at the bottom edge.
    std::optional<Vector2> textureCoordinate{};
};

class Physics {
public:
    // Away from the viewer: the direction of camera rays and tip rays.
    static constexpr Vector3 forward{0.0f, 0.0f, 1.0f};

    // The first collider the ray from `origin` meets, unlimited in length; nothing when it meets
    // none. A direction with no depth component runs parallel to every collider and hits nothing.
    static std::optional<RaycastHit> Raycast(const Engine& engine, Vector3 origin, Vector3 direction = forward);
    // Every collider the ray meets, the first hit first.
    static std::vector<RaycastHit> RaycastAll(const Engine& engine, Vector3 origin, Vector3 direction = forward);
};

}  // namespace pelmora
