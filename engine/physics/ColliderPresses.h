#pragma once
// Turns pointer presses into collider presses: when the pointer goes down and the UI did not take
// the press, a ray from the main camera through the pointer picks the first collider, whose
// object's components get OnPointerDown; on release the same object's components get
// OnPointerUp, wherever the pointer is by then. Runs in the input phase, after the UI routing.

#include <cstdint>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"

namespace pelmora {

class SceneObject;

class ColliderPresses : public EngineSystem {
public:
    void Input(Engine& engine) override;
    void OnObjectDestroyed(Engine& engine, SceneObject& object) override;

    // The same steps for a press whose ray origin is already known (a world point, cast along +z).
    // Returns the object pressed, or nullptr when the ray hit nothing.
    SceneObject* Press(Engine& engine, Vector3 rayOrigin);
    void Release();

    // The object holding the current press; nullptr when none.
    SceneObject* PressedObject() const { return pressedObject; }

private:
    SceneObject* pressedObject = nullptr;
};

}  // namespace pelmora
