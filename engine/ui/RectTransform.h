#pragma once
// A layout rectangle on a scene object: anchors in the parent's rectangle, a pivot, the
// anchored position of the pivot, and the size beyond the anchors (sizeDelta). The object's
// Transform stays the single source of its position, rotation and scale, so game code that moves
// a UI object through its Transform (a dragged spa tool) and code that reads anchoredPosition see
// the same place. Changing a rectangle keeps the anchored positions of the rectangles below it,
// so stretched children follow a resized parent.
//
// Units: canvas units under a Canvas (1080 x 1920 reference), world units elsewhere. A parent
// without a RectTransform counts as an empty rectangle at its origin.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace pelmora {

// The layout of one rectangle in the shape scene builders write it:
//   RectTransform::Create(canvas, "Title", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
//                                           .anchoredPosition = {0, -120}, .sizeDelta = {800, 160}});
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
};

// World corners are listed in this order. A mirrored rectangle (negative x scale) keeps the order
// of its own corners, so its bottom-left corner lies to the right of its bottom-right one.
enum class RectCorner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    // A new child of `parent` carrying a RectTransform with this layout.
    static RectTransform& Create(SceneObject& parent, std::string name, const RectLayout& layout = {});

    void SetLayout(const RectLayout& layout);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 minimum, Vector2 maximum);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 newPivot);

    // The pivot's position relative to the anchor reference point (the point between the
    // anchors that the pivot fraction picks).
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The same with the local depth as z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // The bottom-left corner relative to the bottom-left anchor, and the top-right corner
    // relative to the top-right anchor; setting one edge pair leaves the other in place.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Makes the rectangle this wide (or tall) for its current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rectangle in this object's own space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const;
    // The rectangle of the parent in the parent's own space; empty at the origin for a parent
    // without a RectTransform.
    Rect ParentRect() const;
    // The rectangle in the parent's space, before this object's rotation and scale.
    Rect RectInParent() const;
    // Bottom-left, top-left, top-right, bottom-right, in world units.
    std::array<Vector3, 4> GetWorldCorners() const { return WorldCornersOf(GetRect()); }
    // The same for any rectangle of this object's own space (a fitted or cut part of it).
    std::array<Vector3, 4> WorldCornersOf(const Rect& localRect) const;

private:
    Vector2 AnchorReference() const;
    // Applies a change of this rectangle while every rectangle below keeps its anchored position.
    template <class Change>
    void ChangeKeepingChildren(Change&& change);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
};

}  // namespace pelmora
