#include "app/monkey/MonkeyTargets.h"

#include <algorithm>

#include "engine/ui/ScreenArea.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace pelmora {
namespace {

// A collider with neither a layout rectangle nor a sprite is aimed at around its pivot.
constexpr float pivotReach = 40.0f;

void AddTarget(std::vector<MonkeyTarget>& targets, const SceneObject& object, bool isDraggable) {
    std::optional<Rect> area = ScreenArea::Of(object);
    if (!area) {
        const Vector2 pivot = ScreenArea::PivotOf(object);
        area = Rect{pivot.x - pivotReach, pivot.y - pivotReach, 2 * pivotReach, 2 * pivotReach};
    }
    if (const std::optional<Rect> visible = MonkeyTargets::ClippedToScreen(*area)) {
        targets.push_back({.area = *visible, .isDraggable = isDraggable});
    }
}

}  // namespace

std::optional<Rect> MonkeyTargets::ClippedToScreen(const Rect& area) {
    const float left = std::max(area.x, 0.0f);
    const float bottom = std::max(area.y, 0.0f);
    const float right = std::min(area.x + area.width, static_cast<float>(Screen::OutputWidth()));
    const float top = std::min(area.y + area.height, static_cast<float>(Screen::OutputHeight()));
    if (!(right > left && top > bottom)) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

std::vector<MonkeyTarget> MonkeyTargets::OnScreen(const Engine& engine) {
    std::vector<MonkeyTarget> targets;
    for (const Button* button : engine.FindComponentsOfType<Button>()) {
        if (button->IsActiveAndEnabled() && button->IsInteractable()) AddTarget(targets, button->GetSceneObject(), false);
    }
    for (const Collider* collider : engine.FindComponentsOfType<Collider>()) {
        if (collider->IsActiveAndEnabled()) AddTarget(targets, collider->GetSceneObject(), true);
    }
    for (const ScrollRect* list : engine.FindComponentsOfType<ScrollRect>()) {
        if (list->IsActiveAndEnabled()) AddTarget(targets, list->GetSceneObject(), true);
    }
    return targets;
}

}  // namespace pelmora
