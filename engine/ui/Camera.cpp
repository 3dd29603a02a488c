#include "engine/ui/Camera.h"

#include "engine/core/Engine.h"
#include "engine/ui/Screen.h"

namespace pelmora {

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Camera* firstEnabled = nullptr;
    for (Camera* camera : engine->ComponentsOfType<Camera>()) {
        if (!camera->IsEnabled()) continue;
        if (camera->GetSceneObject().Tag() == "MainCamera") return camera;
        if (!firstEnabled) firstEnabled = camera;
    }
    return firstEnabled;
}

float Camera::PixelsPerWorldUnit() const {
    const float height = WorldHeight();
    // A screen 720 pixels high showing 10 units gives 72; a height of zero or less gives 1, so the
    // conversions never divide by zero.
    return height > 0.0f ? static_cast<float>(Screen::Height()) / height : 1.0f;
}

float Camera::WorldWidth() const {
    return WorldHeight() * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Vector3 eye = GetTransform().Position();
    const float perUnit = PixelsPerWorldUnit();
    // On a 1280-pixel-wide screen at 72 per unit, x 1000 lies (1000 - 640) / 72 = 5 units right of
    // the eye.
    return {eye.x + (screenPoint.x - static_cast<float>(Screen::Width()) * 0.5f) / perUnit,
            eye.y + (screenPoint.y - static_cast<float>(Screen::Height()) * 0.5f) / perUnit, eye.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 eye = GetTransform().Position();
    const float perUnit = PixelsPerWorldUnit();
    return {(worldPoint.x - eye.x) * perUnit + static_cast<float>(Screen::Width()) * 0.5f,
            (worldPoint.y - eye.y) * perUnit + static_cast<float>(Screen::Height()) * 0.5f, worldPoint.z - eye.z};
}

}  // namespace pelmora
