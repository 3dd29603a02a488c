#pragma once
// A collider of type T on a layout rectangle's object, covering exactly the rectangle.

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {

template <class T>
T& AddColliderOver(RectTransform& rectangle) {
    auto& collider = rectangle.GetSceneObject().AddComponent<T>();
    const Vector2 size = rectangle.SizeDelta();
    const Vector2 pivot = rectangle.Pivot();
    collider.size = size;
    collider.center = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    return collider;
}

}  // namespace pelmora
