#pragma once
// Visits the graphics of every canvas in drawing order (canvases by sortingOrder, then the
// active scene's before the persistent scene's, each in hierarchy order) with what their
// ancestors impose: the group alpha, whether presses may reach them, and the RectMask clips.
// Drawing and hit-testing both use it, so what is on top is what takes the press.

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace pelmora {

class Camera;
class Canvas;
class Engine;
class Graphic;
class SceneObject;

struct GraphicContext {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    // Screen-space clip (pixels, bottom-left origin); unset when no RectMask is above.
    std::optional<Rect> clip;
};

class CanvasWalker {
public:
    using Visit = std::function<void(Graphic&, const GraphicContext&)>;
    // Called when a subtree under a RectMask starts (with the clip now in force) and ends, for
    // drawing's clip stack.
    using ClipChange = std::function<void(bool isEntering, const Rect& clip)>;

    // Active canvases in drawing order.
    static std::vector<Canvas*> CanvasesInOrder(Engine& engine);
    // Graphics of active objects whose component is enabled.
    static void ForEachGraphic(Engine& engine, const Camera* camera, const Visit& visit,
                               const ClipChange& clipChange = nullptr);
    // Through the camera, or a default one (10 units tall, centred on the origin) when null.
    static Vector3 WorldToScreen(const Camera* camera, Vector3 worldPoint);
    // The screen-aligned bounds of the rectangle's world corners (pixels, bottom-left origin).
    static Rect ScreenBounds(const RectTransform& rectangle, const Camera* camera);
};

}  // namespace pelmora
