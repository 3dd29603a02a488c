#pragma once
// What a child's finger would go for on the screen now: interactable buttons, the colliders of
// tools and faces, and scroll views to drag. Areas are in output pixels (ScreenArea), clipped to
// the output; an object whose area lies wholly off it is no target.

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace pelmora {

class Engine;

struct MonkeyTarget {
    Rect area;
    // A tool or a list: something to drag rather than tap.
    bool isDraggable = false;
};

class MonkeyTargets {
public:
    static std::vector<MonkeyTarget> OnScreen(const Engine& engine);
    // The clipped area; nothing when it misses the output.
    static std::optional<Rect> ClippedToScreen(const Rect& area);
};

}  // namespace pelmora
