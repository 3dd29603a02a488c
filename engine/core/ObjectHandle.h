#pragma once
// A reference to a scene object, its transform or one of its components, for a field that may
// outlive what it points at. Like SequenceHandle it is checked, not assumed: once the object is
// destroyed (marked by Destroy, freed at the frame's end or with its scene) Get() gives nullptr,
// so a stale handle does nothing.

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace pelmora {

template <class T>
class ObjectHandle {
public:
    ObjectHandle() = default;
    // nullptr gives an empty handle.
    ObjectHandle(T* target) {  // NOLINT(google-explicit-constructor): a handle stands in for a pointer
        if (target == nullptr) return;
        lifetime = OwnerOf(*target).Lifetime();
        pointer = target;
    }

    T* Get() const {
        const std::shared_ptr<const SceneObject> owner = lifetime.lock();
        return owner && !owner->IsDestroyed() ? pointer : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Never given a target, or Reset: unlike a stale handle, one that points nowhere on purpose.
    bool IsEmpty() const { return pointer == nullptr; }
    void Reset() { *this = {}; }

private:
    static const SceneObject& OwnerOf(const T& target) {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return target;
        } else {
            return target.GetSceneObject();
        }
    }

    std::weak_ptr<const SceneObject> lifetime;
    T* pointer = nullptr;
};

}  // namespace pelmora
