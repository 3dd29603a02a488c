/*
 * Moves a content rectangle by changing its anchored position, from a pointer drag or from the
 * per-frame Update. BeginDrag records where pointer and content started, Drag places the content
 * from those two points, and Update meanwhile measures the speed. After EndDrag, Update uses that
 * speed to glide, or springs back an axis that OverflowOffset reports outside its limits. Pointer,
 * limits and positions are all compared in the space of the content's parent. Without a content
 * these calls do nothing.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace pelmora {
namespace {

// Glides slower than this (units a second) stop, so a list comes to rest.
constexpr float restingSpeed = 1.0f;

// A critically damped step toward `target` that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x). With smoothTime 0.1 and a step of 0.02 s, omega is 20, x
    // is 0.4 and decay about 0.67; from rest, a gap of 100 shrinks to about 93.8 in that step
    // while the speed builds up for the next one.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temporary = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temporary) * decay;
    float result = target + (change + temporary) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

// Returns the shift that brings the content back inside, so its sign points the way the content
// must move. With a view of 0 to 100, content at 20 to 220 gives -20 and content at -150 to 50
// gives 50. Content of 0 to 40 aligned to the maximum gives 60.
float AxisOverflow(float viewMinimum, float viewMaximum, float contentMinimum, float contentMaximum, bool alignMaximum) {
    if (contentMaximum - contentMinimum <= viewMaximum - viewMinimum) {
        // Short content rests at the start: the top of a vertical list, the left of a row.
        return alignMaximum ? viewMaximum - contentMaximum : viewMinimum - contentMinimum;
    }
    if (contentMinimum > viewMinimum) return viewMinimum - contentMinimum;
    if (contentMaximum < viewMaximum) return viewMaximum - contentMaximum;
    return 0.0f;
}

}  // namespace

RectTransform* ScrollRect::ViewportRect() const { return viewport ? viewport : GetComponent<RectTransform>(); }

Vector2 ScrollRect::ContentPosition() const { return content ? content->AnchoredPosition() : Vector2{}; }

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!content) return;
    content->SetAnchoredPosition(position);
    // Keeps the next Update of a running drag from measuring this jump as pointer speed.
    previousContent = position;
    velocity = {};
    springVelocity = {};
}

Vector2 ScrollRect::KeepAxes(Vector2 offset) const {
    return {horizontal ? offset.x : 0.0f, vertical ? offset.y : 0.0f};
}

// The result is in the content's parent space, where a pointer difference can be added directly to
// the anchored position. Without a camera or a parent the screen point comes back unchanged.
Vector2 ScrollRect::ScreenToViewport(Vector2 screenPoint) const {
    const Camera* camera = Camera::Main();
    const SceneObject* parent = content ? content->GetSceneObject().Parent() : nullptr;
    if (!camera || !parent) return screenPoint;
    const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    return parent->GetTransform().InverseTransformPoint(world).XY();
}

Vector2 ScrollRect::OverflowOffset() const {
    const RectTransform* view = ViewportRect();
    const SceneObject* parent = content ? content->GetSceneObject().Parent() : nullptr;
    if (!view || !parent) return {};
    // The viewport in the content's parent space, as its corners' bounds.
    const std::array<Vector3, 4> corners = view->GetWorldCorners();
    // Bounds of all four corners, since a viewport turned or mirrored relative to the content's
    // parent may have any corner lowest.
    Vector2 viewMinimum{INFINITY, INFINITY};
    Vector2 viewMaximum{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector2 local = parent->GetTransform().InverseTransformPoint(corner).XY();
        viewMinimum = {std::min(viewMinimum.x, local.x), std::min(viewMinimum.y, local.y)};
        viewMaximum = {std::max(viewMaximum.x, local.x), std::max(viewMaximum.y, local.y)};
    }
    const Rect placed = content->RectInParent();
    // Short content rests at the left horizontally and at the top vertically. A disabled axis
    // reports no overflow, so it is not pulled back.
    return KeepAxes({AxisOverflow(viewMinimum.x, viewMaximum.x, placed.x, placed.x + placed.width, false),
                     AxisOverflow(viewMinimum.y, viewMaximum.y, placed.y, placed.y + placed.height, true)});
}

float ScrollRect::RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows with the stretch but levels off towards viewSize. For a view of 1000, a
    // stretch of 100 shows as about 52 and one of 1000 as about 355.
    const float magnitude = (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch < 0.0f ? -magnitude : magnitude;
}

void ScrollRect::BeginDrag(Vector2 screenPoint) {
    if (!content) return;
    isDragging = true;
    dragStartPointer = ScreenToViewport(screenPoint);
    dragStartContent = content->AnchoredPosition();
    previousContent = dragStartContent;
    velocity = {};
    springVelocity = {};
}

void ScrollRect::Drag(Vector2 screenPoint) {
    if (!isDragging || !content) return;
    // Measured from the start of the drag rather than the last move, so rounding does not add up
    // and a pointer that returns brings the content back with it.
    const Vector2 target = dragStartContent + KeepAxes(ScreenToViewport(screenPoint) - dragStartPointer);
    // The unrestrained position has to be applied first, because OverflowOffset reads the content
    // where it now lies.
    content->SetAnchoredPosition(target);
    const Vector2 overflow = OverflowOffset();
    if (overflow == Vector2{}) return;
    const Rect view = ViewportRect()->GetRect();
    // The nearest position within the limits; the overflow, with its sign turned, is the excess
    // pull that the band shortens.
    const Vector2 inside = target + overflow;
    content->SetAnchoredPosition({inside.x + RubberBand(-overflow.x, view.width),
                                  inside.y + RubberBand(-overflow.y, view.height)});
}

// The velocity is kept, as the next Update glides on with it.
void ScrollRect::EndDrag() { isDragging = false; }

void ScrollRect::Update() {
    if (!content) return;
    const float deltaTime = Time::DeltaTime();
    // A frame without time would divide by zero below.
    if (deltaTime <= 0.0f) return;
    Vector2 position = content->AnchoredPosition();
    if (isDragging) {
        const Vector2 frameVelocity = (position - previousContent) * (1.0f / deltaTime);
        // Smooths the measured speed over several frames: a frame of 0.02 s counts for a fifth,
        // one of 0.1 s or longer replaces the old value. A pointer held still therefore lets the
        // speed fade before release.
        const float blend = std::min(1.0f, deltaTime * 10.0f);
        velocity = velocity + (frameVelocity - velocity) * blend;
        previousContent = position;
        return;
    }
    const Vector2 overflow = OverflowOffset();
    float* positionAxes[2] = {&position.x, &position.y};
    float* velocityAxes[2] = {&velocity.x, &velocity.y};
    float* springAxes[2] = {&springVelocity.x, &springVelocity.y};
    const float overflowAxes[2] = {overflow.x, overflow.y};
    // Each axis chooses for itself, so a list can spring back vertically while it still glides
    // sideways.
    for (int axis = 0; axis < 2; ++axis) {
        float& coordinate = *positionAxes[axis];
        float& speed = *velocityAxes[axis];
        if (overflowAxes[axis] != 0.0f) {
            float& spring = *springAxes[axis];
            // The spring takes over the glide's speed, so content running past its limit slows
            // down smoothly instead of stopping dead at the edge.
            if (spring == 0.0f) spring = speed;
            coordinate = SmoothDamp(coordinate, coordinate + overflowAxes[axis], spring, elasticity, deltaTime);
            speed = 0.0f;
            if (std::abs(spring) < restingSpeed) spring = 0.0f;
        } else {
            *springAxes[axis] = 0.0f;
            if (!inertia) speed = 0.0f;
            // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is
            // about 135 after one second, however many frames that took.
            speed *= std::pow(decelerationRate, deltaTime);
            if (std::abs(speed) < restingSpeed) speed = 0.0f;
            coordinate += speed * deltaTime;
        }
    }
    velocity = KeepAxes(velocity);
    // Content at rest is not written again.
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
    previousContent = position;
}

}  // namespace pelmora
