/*
 * Drives a button's press state, look and click from the pointer calls. Every change of the
 * pressed state goes through ShowPressed, which keeps the scale and the tint in step with it.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace pelmora {

void Button::Awake() { RefreshTint(); }

void Button::OnDisable() {
    // A button hidden mid-press must not stay shrunk when it shows again.
    if (isPressed) ShowPressed(false);
}

void Button::SetInteractable(bool interactable) {
    isInteractable = interactable;
    RefreshTint();
}

Graphic* Button::LookTarget() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

void Button::RefreshTint() {
    Graphic* target = LookTarget();
    if (!target) return;
    if (!isInteractable) {
        target->stateTint = disabledTint;
    } else if (isPressed) {
        target->stateTint = pressedTint;
    } else {
        target->stateTint = Color{};
    }
}

void Button::ShowPressed(bool pressed) {
    // Pressing twice would otherwise store the shrunken scale as the original, turning 0.95 into
    // 0.9025, and a release without a press would overwrite the scale.
    if (pressed == isPressed) return;
    isPressed = pressed;
    Transform& transform = GetTransform();
    if (pressed) {
        scaleBeforePress = transform.LocalScale();
        transform.SetLocalScale(scaleBeforePress * pressedScale);
    } else {
        transform.SetLocalScale(scaleBeforePress);
    }
    RefreshTint();
}

void Button::PointerPressed() {
    if (isInteractable) ShowPressed(true);
}

void Button::PointerReleased(bool overButton) {
    // Read before ShowPressed clears it. The normal look is back before the listeners run.
    const bool wasPressed = isPressed;
    ShowPressed(false);
    if (wasPressed && overButton && isInteractable && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::PressCancelled() { ShowPressed(false); }

}  // namespace pelmora
