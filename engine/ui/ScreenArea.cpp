/*
 * Finds an object's bounds or origin in scene pixels through the main camera, then maps them
 * through the current letterbox to output pixels. The letterbox is computed on each call, so
 * results hold only until the object, the camera or the output size changes.
 */
#include "engine/ui/ScreenArea.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRenderer.h"

namespace pelmora {
namespace {

// A layout rectangle wins over a sprite on the same object; a renderer without a sprite gives no
// area.
std::optional<Rect> SceneAreaOf(const SceneObject& object) {
    const Camera* camera = Camera::Main();
    if (const auto* rectangle = object.GetComponent<RectTransform>()) return CanvasWalker::ScreenBounds(*rectangle, camera);
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    if (sprite == nullptr || !sprite->sprite) return std::nullopt;
    // Inverted infinities let the first corner set both bounds, and taking all four keeps a
    // rotated sprite enclosed.
    Vector2 lowest{INFINITY, INFINITY};
    Vector2 highest{-INFINITY, -INFINITY};
    for (const Vector3& corner : sprite->GetWorldCorners()) {
        const Vector3 screen = CanvasWalker::WorldToScreen(camera, corner);
        lowest = {std::min(lowest.x, screen.x), std::min(lowest.y, screen.y)};
        highest = {std::max(highest.x, screen.x), std::max(highest.y, screen.y)};
    }
    return Rect{lowest.x, lowest.y, highest.x - lowest.x, highest.y - lowest.y};
}

}  // namespace

std::optional<Rect> ScreenArea::Of(const SceneObject& object) {
    const std::optional<Rect> scene = SceneAreaOf(object);
    if (!scene) return std::nullopt;
    return Screen::Letterboxing().AreaToOutput(*scene);
}

Vector2 ScreenArea::PivotOf(const SceneObject& object) {
    const Vector2 scene = CanvasWalker::WorldToScreen(Camera::Main(), object.GetTransform().Position()).XY();
    return Screen::Letterboxing().SceneToOutput(scene);
}

// Fractions outside 0 to 1 are not clamped and give points outside the area.
Vector2 ScreenArea::PointIn(const Rect& area, Vector2 fraction) {
    return {area.x + area.width * fraction.x, area.y + area.height * fraction.y};
}

}  // namespace pelmora
