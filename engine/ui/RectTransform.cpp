/*
 * Computes rectangles from anchors, pivot and size delta, measured against the parent's rectangle.
 * The position is stored only as the Transform's local position; the anchored position is that
 * minus AnchorReference. Changing anchors, pivot or size moves this reference for the rectangle
 * itself or for those below, so the setters run through ChangeKeepingChildren, which saves the
 * anchored positions first and puts them back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace pelmora {
namespace {

Vector2 Lerp(Vector2 from, Vector2 to, Vector2 fraction) {
    return {from.x + (to.x - from.x) * fraction.x, from.y + (to.y - from.y) * fraction.y};
}

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Every RectTransform below `object`, parents before their children.
void CollectBelow(const SceneObject& object, std::vector<RectTransform*>& into) {
    for (SceneObject* child : object.Children()) {
        // An object without a RectTransform is not listed, but the search still goes on below it.
        if (auto* rectangle = child->GetComponent<RectTransform>()) into.push_back(rectangle);
        CollectBelow(*child, into);
    }
}

}  // namespace

RectTransform& RectTransform::Create(SceneObject& parent, std::string name, const RectLayout& layout) {
    SceneObject& child = parent.CreateChild(std::move(name));
    auto& rectangle = child.AddComponent<RectTransform>();
    rectangle.SetLayout(layout);
    return rectangle;
}

// Without this, rectangles below would stay at their old local points when a parent changes. A
// child anchored to the right edge at -10, in a parent of width 100 and pivot 0.5, has local x 40;
// widening the parent to 200 moves it to 90.
template <class Change>
void RectTransform::ChangeKeepingChildren(Change&& change) {
    std::vector<RectTransform*> below;
    CollectBelow(GetSceneObject(), below);
    std::vector<Vector2> anchored;
    anchored.reserve(below.size());
    for (const RectTransform* rectangle : below) anchored.push_back(rectangle->AnchoredPosition());
    const Vector2 ownAnchored = AnchoredPosition();
    // All anchored positions must be read before this, since they depend on the fields it changes.
    std::forward<Change>(change)();
    SetAnchoredPosition(ownAnchored);
    // Parents come first, so each child is placed against its parent's final rectangle.
    for (std::size_t index = 0; index < below.size(); ++index) below[index]->SetAnchoredPosition(anchored[index]);
}

void RectTransform::SetLayout(const RectLayout& layout) {
    // One change for all four fields re-places the rectangles below once instead of four times.
    ChangeKeepingChildren([&] {
        anchorMin = layout.anchorMin;
        anchorMax = layout.anchorMax;
        pivot = layout.pivot;
        sizeDelta = layout.sizeDelta;
    });
    // The helper has just restored the old anchored position, so the new one is set last.
    SetAnchoredPosition(layout.anchoredPosition);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeKeepingChildren([&] { anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeKeepingChildren([&] { anchorMax = anchor; });
}

void RectTransform::SetAnchors(Vector2 minimum, Vector2 maximum) {
    ChangeKeepingChildren([&] {
        anchorMin = minimum;
        anchorMax = maximum;
    });
}

void RectTransform::SetPivot(Vector2 newPivot) {
    ChangeKeepingChildren([&] { pivot = newPivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
    ChangeKeepingChildren([&] { sizeDelta = size; });
}

// The result is in the parent's own space, with the parent's pivot at the origin. Without a parent
// rectangle it is empty, so anchors have no effect and the size is sizeDelta alone.
Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetSceneObject().Parent();
    const RectTransform* parentRectangle = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRectangle ? parentRectangle->GetRect() : Rect{};
}

// The point between the two anchors at the pivot's fraction: a parent spanning -100..100 with
// anchors 0 and 1 and pivot 0.25 gives -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 minimumAnchor = parent.Min() + Scale(anchorMin, {parent.width, parent.height});
    const Vector2 maximumAnchor = parent.Min() + Scale(anchorMax, {parent.width, parent.height});
    return Lerp(minimumAnchor, maximumAnchor, pivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    return GetTransform().LocalPosition().XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 local = AnchorReference() + position;
    Transform& transform = GetTransform();
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 planar = AnchoredPosition();
    return {planar.x, planar.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    const Vector2 local = AnchorReference() + position.XY();
    GetTransform().SetLocalPosition({local.x, local.y, position.z});
}

// Measures the bottom-left corner from the minimum anchor, as OffsetMax measures the top-right
// corner from the maximum anchor.
Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Scale(sizeDelta, {1.0f - pivot.x, 1.0f - pivot.y});
}

// Moves the bottom-left corner while the top-right stays. With pivot 0.5, size delta 100 and
// position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, so
// OffsetMax is still 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    const Vector2 anchored = AnchoredPosition() + Scale(change, {1.0f - pivot.x, 1.0f - pivot.y});
    ChangeKeepingChildren([&] { sizeDelta = sizeDelta - change; });
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    // The position takes the pivot's share of the growth, which keeps OffsetMin where it was.
    const Vector2 anchored = AnchoredPosition() + Scale(change, pivot);
    ChangeKeepingChildren([&] { sizeDelta = sizeDelta + change; });
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Rect parent = ParentRect();
    Vector2 newSizeDelta = sizeDelta;
    if (axis == RectAxis::Horizontal) {
        // Anchors 0.25 and 0.75 in a parent of width 400 already span 200, so a size of 150 needs
        // a delta of -50.
        newSizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    } else {
        newSizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
    }
    SetSizeDelta(newSizeDelta);
}

Vector2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    return {parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// The pivot is the origin: size 100 x 40 with pivot (0.5, 0) starts at (-50, 0).
Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Applies only the local position; the transform's own rotation and scale are left out.
Rect RectTransform::RectInParent() const {
    const Rect own = GetRect();
    const Vector2 origin = GetTransform().LocalPosition().XY();
    return {origin.x + own.x, origin.y + own.y, own.width, own.height};
}

// Takes a rectangle in local space and returns its corners in the order bottom-left, top-left,
// top-right, bottom-right.
std::array<Vector3, 4> RectTransform::WorldCornersOf(const Rect& rect) const {
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.x, rect.y, 0.0f}),
            transform.TransformPoint({rect.x, rect.y + rect.height, 0.0f}),
            transform.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            transform.TransformPoint({rect.x + rect.width, rect.y, 0.0f})};
}

}  // namespace pelmora
