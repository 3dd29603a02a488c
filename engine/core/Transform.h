#pragma once
// Where a scene object sits: local position (z is depth), rotation about the depth axis in
// degrees and local scale, relative to its parent. World values are derived through the
// parents on every read, so moving a parent moves every child at once.

#include "engine/core/Matrix2D.h"
#include "engine/core/Vector.h"

namespace pelmora {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& object) : owner(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return owner; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position) { localPosition = position; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    // World position; setting it moves the object so that it ends up exactly there.
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    // World rotation: the sum of the rotations from the root down.
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // World scale as the product of the scales from the root down (exact unless a parent is
    // both rotated and scaled unevenly, which skews and cannot be one scale).
    Vector3 LossyScale() const;

    // Adds to the local rotation.
    void Rotate(float degrees) { localRotation += degrees; }
    // Moves by a world offset.
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    Matrix2D LocalMatrix() const;
    // Local picture-plane coordinates to world ones (depth excluded).
    Matrix2D WorldMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

private:
    const Transform* ParentTransform() const;

    SceneObject& owner;
    Vector3 localPosition;
    float localRotation = 0.0f;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace pelmora
