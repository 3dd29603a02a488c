/*
 * Derives world placement from local values by walking up the parent chain on each call, with
 * nothing cached. The picture plane goes through 2D matrices, while depth is scaled and offset
 * separately. Position and TransformPoint call each other one level further up until they reach an
 * object without a parent, whose local values are its world values.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace pelmora {

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Matrix2D Transform::LocalMatrix() const {
    return Matrix2D::FromTranslationRotationScale(localPosition.XY(), localRotation, localScale.XY());
}

Matrix2D Transform::WorldMatrix() const {
    const Transform* parent = ParentTransform();
    // The local matrix is applied first, then the parent's; swapping the factors would place
    // children wrongly under a rotated or scaled parent.
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector2 planar = WorldMatrix().Apply(localPoint.XY());
    const Vector3 scale = LossyScale();
    const float originDepth = Position().z;
    // With this object at world depth 5 and a depth scale of 2, a local depth of 3 gives 5 + 3 * 2
    // = 11.
    return {planar.x, planar.y, originDepth + localPoint.z * scale.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector2 planar = WorldMatrix().Inverse().Apply(worldPoint.XY());
    const float depthScale = LossyScale().z;
    // A depth scale of zero flattens all depths into one, so none can be recovered; 0 avoids the
    // division.
    const float depth = depthScale == 0.0f ? 0.0f : (worldPoint.z - Position().z) / depthScale;
    return {planar.x, planar.y, depth};
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* parent = ParentTransform();
    localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform();
    // Under a parent at 30 degrees, a world rotation of 90 stores 60. Angles are not wrapped, so
    // they may pass 360 or go negative.
    localRotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localScale;
    const Vector3 parentScale = parent->LossyScale();
    return {parentScale.x * localScale.x, parentScale.y * localScale.y, parentScale.z * localScale.z};
}

}  // namespace pelmora
