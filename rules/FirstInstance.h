#pragma once
// The rule the game's long-lived objects share: the first one created becomes the instance and
// survives every later scene load; a later copy stays an ordinary object of its own scene.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace pelmora {

// Makes `self` the instance when there is none yet and moves its object out of reach of scene
// loads. Returns whether `self` is now the instance.
template <class T>
bool ClaimFirstInstance(T*& instance, T& self) {
    if (instance != nullptr) return instance == &self;
    instance = &self;
    self.GetEngine().DontDestroyOnLoad(self.GetSceneObject());
    return true;
}

// Called from OnDestroy: a freed instance must not stay reachable.
template <class T>
void ReleaseInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}

}  // namespace pelmora
