#pragma once
// A control that clicks when a press that began on it is released over it. While held it looks
// pressed (its target graphic darker, its object slightly smaller); non-interactable, it is
// dimmed and never clicks, but still takes the presses that land on it, so a blocker panel is an
// Image with a Button and no listeners.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/UiEvent.h"

namespace pelmora {

class Graphic;

class Button : public Component {
public:
    UiEvent onClick;
    // The graphic that shows the pressed look; the object's own graphic when left empty.
    Graphic* targetGraphic = nullptr;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;

    void Awake() override;
    void OnDisable() override;

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return isPressed; }

    // The pointer routing's calls: a press landed on this button; it ended (clicking when
    // `overButton` and still interactable); it turned into a drag of a scroll view.
    void PointerPressed();
    void PointerReleased(bool overButton);
    void PressCancelled();

private:
    Graphic* LookTarget() const;
    void ShowPressed(bool pressed);
    void RefreshTint();

    bool isInteractable = true;
    bool isPressed = false;
    Vector3 scaleBeforePress{1.0f, 1.0f, 1.0f};
};

}  // namespace pelmora
