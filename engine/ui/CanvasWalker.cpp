#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"

namespace pelmora {
namespace {

// Clips that do not meet give a zero size, not a negative one: 0..100 against 150..250 gives left
// 150, right 100 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& outer, const Rect& inner) {
    if (!outer) return inner;
    const float left = std::max(outer->x, inner.x);
    const float bottom = std::max(outer->y, inner.y);
    const float right = std::min(outer->x + outer->width, inner.x + inner.width);
    const float top = std::min(outer->y + outer->height, inner.y + inner.height);
    return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

void Walk(const SceneObject& object, const Camera* camera, GraphicContext context, const CanvasWalker::Visit& visit,
          const CanvasWalker::ClipChange& clipChange) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        context.alpha *= group->alpha;
        context.blocksRaycasts = context.blocksRaycasts && group->blocksRaycasts;
    }
    // The graphics of the object itself are drawn before its children, inside its own mask.
    const auto* mask = object.GetComponent<RectMask>();
    const auto* maskRectangle = object.GetComponent<RectTransform>();
    const bool isClipping = mask && mask->IsEnabled() && maskRectangle;
    if (isClipping) {
        context.clip = Intersect(context.clip, CanvasWalker::ScreenBounds(*maskRectangle, camera));
        if (clipChange) clipChange(true, *context.clip);
    }
    for (Component* component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic && graphic->IsEnabled()) visit(*graphic, context);
    }
    for (const SceneObject* child : object.Children()) Walk(*child, camera, context, visit, clipChange);
    if (isClipping && clipChange) clipChange(false, *context.clip);
}

// A canvas inside another draws as part of it.
bool IsDrawnOnItsOwn(const Canvas& canvas) {
    const SceneObject* parent = canvas.GetSceneObject().Parent();
    return canvas.IsEnabled() && !(parent && parent->GetComponentInParent<Canvas>());
}

// Each canvas in drawing order, ties in hierarchy order, without a list of its own: a frame has
// a handful of canvases, so a pass per sorting order costs less than building and sorting one.
template <class Function>
void ForEachCanvasInOrder(Engine& engine, Function&& function) {
    const ComponentList<Canvas> canvases = engine.ComponentsOfType<Canvas>();
    std::optional<int> previous;
    for (;;) {
        std::optional<int> next;
        for (const Canvas* canvas : canvases) {
            const int order = canvas->sortingOrder;
            if ((!previous || order > *previous) && (!next || order < *next) && IsDrawnOnItsOwn(*canvas)) next = order;
        }
        if (!next) return;
        for (Canvas* canvas : canvases) {
            if (canvas->sortingOrder == *next && IsDrawnOnItsOwn(*canvas)) function(*canvas);
        }
        previous = next;
    }
}

}  // namespace

std::vector<Canvas*> CanvasWalker::CanvasesInOrder(Engine& engine) {
    std::vector<Canvas*> canvases;
    ForEachCanvasInOrder(engine, [&canvases](Canvas& canvas) { canvases.push_back(&canvas); });
    return canvases;
}

void CanvasWalker::ForEachGraphic(Engine& engine, const Camera* camera, const Visit& visit, const ClipChange& clipChange) {
    ForEachCanvasInOrder(engine, [&](const Canvas& canvas) { Walk(canvas.GetSceneObject(), camera, {}, visit, clipChange); });
}

Vector3 CanvasWalker::WorldToScreen(const Camera* camera, Vector3 worldPoint) {
    if (camera) return camera->WorldToScreenPoint(worldPoint);
    // At 1080 x 1920 one unit is 192 pixels, so world (1, 0) lands at (732, 960).
    const float perUnit = static_cast<float>(Screen::Height()) / 10.0f;
    return {worldPoint.x * perUnit + static_cast<float>(Screen::Width()) * 0.5f,
            worldPoint.y * perUnit + static_cast<float>(Screen::Height()) * 0.5f, worldPoint.z};
}

Rect CanvasWalker::ScreenBounds(const RectTransform& rectangle, const Camera* camera) {
    // Inverted infinities let the first corner set all four limits; a rotated rectangle gets its
    // enclosing box.
    float left = INFINITY;
    float bottom = INFINITY;
    float right = -INFINITY;
    float top = -INFINITY;
    for (const Vector3& corner : rectangle.GetWorldCorners()) {
        const Vector3 screen = WorldToScreen(camera, corner);
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        bottom = std::min(bottom, screen.y);
        top = std::max(top, screen.y);
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace pelmora
