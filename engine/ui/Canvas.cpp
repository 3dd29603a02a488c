/*
 * Sizes and places a canvas so that it fills the camera's view. FitToScreen takes the scale from
 * ScaleFactor, sets the rectangle in canvas units and scales the object into world units.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace pelmora {

Canvas& Canvas::Create(Scene& scene, std::string name) {
    SceneObject& object = scene.CreateObject(std::move(name));
    // Added before the canvas, because FitToScreen looks for it and gives up without it.
    object.AddComponent<RectTransform>();
    return object.AddComponent<Canvas>();
}

void Canvas::Awake() { FitToScreen(); }

float Canvas::ScaleFactor() const {
    const float widthRatio = static_cast<float>(Screen::Width()) / std::max(referenceResolution.x, 1.0f);
    const float heightRatio = static_cast<float>(Screen::Height()) / std::max(referenceResolution.y, 1.0f);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space treats doubling and halving alike.
    return std::exp2(std::lerp(std::log2(widthRatio), std::log2(heightRatio), match));
}

void Canvas::FitToScreen() {
    auto* rectangle = GetComponent<RectTransform>();
    if (!rectangle) {
        Log::Error("Canvas on " + GetSceneObject().Path() + " has no RectTransform; it cannot lay out its UI");
        return;
    }
    const float scale = ScaleFactor();
    const Vector2 size{static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
    const Camera* camera = Camera::Main();
    // Without a camera the view is taken as 10 units high, and the eye below puts the canvas at z
    // 0.
    const float worldPerPixel = camera ? 1.0f / camera->PixelsPerWorldUnit() : 10.0f / static_cast<float>(Screen::Height());
    const Vector3 eye = camera ? camera->GetTransform().Position() : Vector3{0.0f, 0.0f, -planeDistance};

    Transform& transform = GetTransform();
    // One canvas unit spans `scale` pixels: at scale 2 and 72 pixels per world unit, 2 / 72 of a
    // unit.
    const float unit = worldPerPixel * scale;
    if (rectangle->AnchorMin() != Vector2{0.5f, 0.5f} || rectangle->AnchorMax() != Vector2{0.5f, 0.5f} ||
        rectangle->Pivot() != Vector2{0.5f, 0.5f}) {
        rectangle->SetLayout({.sizeDelta = size});
    } else if (rectangle->SizeDelta() != size) {
        rectangle->SetSizeDelta(size);
    }
    transform.SetLocalRotation(0.0f);
    transform.SetLocalScale({unit, unit, unit});
    transform.SetLocalPosition({eye.x, eye.y, eye.z + planeDistance});
}

}  // namespace pelmora
