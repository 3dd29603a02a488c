#pragma once
// The common part of every draggable tool (the spa tools and the face-paint brush): it follows
// the pointer while held, springs back to its place in the row when let go (or, for tools that
// stay where dropped, once), and announces pick-up, put-down and the page being left to the
// tool's own components by the message names the scene gives it, and to the scene's ToolSalon
// by direct calls. What a tool does is up to the components that answer those messages.
//
// Pick-up: the configured message to each receiver active in the hierarchy, then
// ToolSalon::OnToolPickedUp (when the scene has a salon), then the sound "interact".
// Put-down: spring back (or stay), the configured message, ToolSalon::OnToolPutDown, then
// "action" unless switched off. Other components may set `selected`, `displaced`,
// `isDragStayInteractReturn` and `isOnLockPosition` directly.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

class Collider;

class ToolController : public Component {
public:
    // The tool's place in its row, as an anchored position; set at scene start and by the row layout.
    Vector3 initialPosition{};
    bool selected = false;
    bool sendMessageToChildren = false;
    std::string methodToTriggerOnSelected;
    std::string methodToTriggerOnDeselected;
    std::vector<SceneObject*> nottifyObjectsOnInteraction;
    // A dropped tool stays where it was dropped until it is dropped again.
    bool isDragStayInteractReturn = false;
    bool displaced = false;
    bool isDragable = true;
    // Pinned (a cucumber slice on an eye): no longer follows the pointer.
    bool isOnLockPosition = false;
    int toolIndexInContainer = -1;
    std::string methodToTriggerOnSwap;
    bool canPlayActionCompletedSound = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    void PickUp();
    void PutDown();
    void OnSwap();
    void OnLockOnPosition();
    void OnToolSelected();
    void OnToolDeselected();

    // The tool's anchored position now (the row place it springs back to is initialPosition).
    Vector3 AnchoredPosition() const;
    void SetAnchoredPosition(Vector3 position);

    PELMORA_MESSAGES(ToolController, Component,
                     {"OnMouseUp", &ToolController::PutDown},
                     {"OnToolSelected", &ToolController::OnToolSelected},
                     {"OnToolDeselected", &ToolController::OnToolDeselected})

private:
    void Notify(const std::string& message) const;
    // A held tool sits under the finger: its own collider must not stand between the camera and
    // the face layer the tool paints. Others may set `selected` directly, so every frame follows it.
    void LetRaysThroughWhileHeld();

    std::vector<Collider*> ownColliders;
    bool areCollidersLettingThrough = false;
};

}  // namespace pelmora
