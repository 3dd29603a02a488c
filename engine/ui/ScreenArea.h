#pragma once
// Where an object shows on the output, as a finger would aim at it: output pixels (origin
// bottom-left), through the letterbox, so a press injected there lands on the object.

#include <optional>

#include "engine/ui/RectTransform.h"

namespace pelmora {

class SceneObject;

class ScreenArea {
public:
    // The bounds of its layout rectangle, else of its world sprite; nothing for an object with
    // neither.
    static std::optional<Rect> Of(const SceneObject& object);
    // Where the object's origin (a tool's pivot) shows.
    static Vector2 PivotOf(const SceneObject& object);
    // A point of the area by fractions of its size: (0.5, 0.5) is the centre.
    static Vector2 PointIn(const Rect& area, Vector2 fraction);
};

}  // namespace pelmora
