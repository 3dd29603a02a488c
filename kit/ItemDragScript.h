#pragma once
// An item the player can pick up and drag: it follows the finger smoothly while held and, when
// asked to, glides back to where it started once let go.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

class ItemDragScript : public Component {
public:
    // How quickly the item catches up with the finger (a share of the gap per second).
    float draggingSpeed = 10.0f;
    bool isHoldingItem = false;
    Vector3 startPosition{};
    // Added to the finger's screen point, so the finger does not hide the item.
    Vector3 offsetVector{};
    bool scaleWhenGrabbed = false;
    Vector3 scaleVector{1.0f, 1.0f, 1.0f};
    bool returnToStartPosition = false;

    // The depth at which a held item follows the finger, and the one it returns to.
    static constexpr float heldDepth = 10.0f;
    static constexpr float restingDepth = 20.0f;

    void Awake() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
};

}  // namespace pelmora
