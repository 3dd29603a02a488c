#pragma once
// A scroll view: a press that starts on its content and moves past a small threshold drags the
// content along the enabled axes; released, it glides on (inertia) and springs back inside its
// limits (elastic). The content must be a descendant of the viewport; the viewport clips when it
// carries a RectMask. Game code may read and set the content position directly (scroll by units).

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace pelmora {

class RectTransform;

class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    // The visible window; this object's own rectangle when left empty.
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The share of the glide speed left after one second.
    float decelerationRate = 0.135f;
    // Roughly the seconds the content takes to spring back inside its limits.
    float elasticity = 0.1f;

    void Update() override;

    // The content's anchored position, in its parent's units.
    Vector2 ContentPosition() const;
    // Moves the content there at once and stops any glide.
    void SetContentPosition(Vector2 position);
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return isDragging; }
    // How far the content lies outside its limits (zero when inside), in its parent's units.
    Vector2 OverflowOffset() const;

    // The pointer routing's calls, with the pointer in screen pixels.
    void BeginDrag(Vector2 screenPoint);
    void Drag(Vector2 screenPoint);
    void EndDrag();

private:
    RectTransform* ViewportRect() const;
    Vector2 ScreenToViewport(Vector2 screenPoint) const;
    Vector2 KeepAxes(Vector2 offset) const;
    // A drag past the limits moves the content less and less (a rubber band).
    static float RubberBand(float overStretch, float viewSize);

    bool isDragging = false;
    Vector2 dragStartPointer{};
    Vector2 dragStartContent{};
    Vector2 previousContent{};
    Vector2 velocity{};
    Vector2 springVelocity{};
};

}  // namespace pelmora
