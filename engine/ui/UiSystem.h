#pragma once
// The UI's part of the frame: fits canvases to the screen and runs grid layouts and size fitters
// (before input and again before drawing), and routes the pointer. A press goes to the top-most
// raycast-target graphic under it, and from there to the nearest Button and the nearest
// ScrollRect above that graphic; only that one. A button clicks on release over itself; a press
// that moves past the drag threshold inside a scroll view becomes a drag of it, and the button
// under it no longer clicks. A press that reached a Button or ScrollRect is reported to Input as
// taken by UI, so colliders behind it do not get it.
//
// Add it after the InputSystem, so it reads this frame's pointer.

#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"

namespace pelmora {

class Button;
class Graphic;
class ScrollRect;

class UiSystem : public EngineSystem {
public:
    // How far, in screen pixels at the 1080 x 1920 reference, a press must move to become a drag;
    // scaled with the screen's height.
    static constexpr float dragThresholdAtReference = 12.0f;

    void Input(Engine& engine) override;
    void AfterUpdate(Engine& engine) override;
    void OnObjectDestroyed(Engine& engine, SceneObject& object) override;
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

    // The top-most graphic under the screen point that takes presses; nullptr when none.
    static Graphic* RaycastGraphic(Engine& engine, Vector2 screenPoint);
    // Canvases refitted, then size fitters and grids applied in hierarchy order.
    static void ApplyLayout(Engine& engine);

    Button* PressedButton() const { return pressedButton; }
    ScrollRect* DraggedScrollRect() const { return isDragging ? pressedScrollRect : nullptr; }

private:
    void PointerDown(Engine& engine, Vector2 screenPoint);
    void PointerMoved(Vector2 screenPoint);
    void PointerUp(Engine& engine, Vector2 screenPoint);
    float DragThreshold() const;

    Button* pressedButton = nullptr;
    ScrollRect* pressedScrollRect = nullptr;
    Vector2 pressStart{};
    bool isDragging = false;
};

}  // namespace pelmora
