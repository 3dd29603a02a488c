#pragma once
// Reaching an object by its child positions ("child 1 of child 0 of ..."), the way the scenes
// lay out buttons and pop-ups whose parts have no stable names.

#include "engine/core/SceneObject.h"

#include <initializer_list>

namespace pelmora {

// nullptr when a step has no such child.
inline SceneObject* ChildAtPath(SceneObject& root, std::initializer_list<int> positions) {
    SceneObject* object = &root;
    for (const int position : positions) {
        object = object->GetChild(position);
        if (!object) return nullptr;
    }
    return object;
}

}  // namespace pelmora
