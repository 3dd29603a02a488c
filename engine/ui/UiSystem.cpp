#include "engine/ui/UiSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace pelmora {
namespace {

// The sign tells on which side of the line from origin to a the point b lies: with origin (0,0)
// and a (1,0), b (0,1) gives 1 and b (0,-1) gives -1.
float Cross(Vector2 origin, Vector2 a, Vector2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// Inside the quad (convex, either winding), edges included.
bool QuadContains(const std::array<Vector2, 4>& quad, Vector2 point) {
    // A point outside has some edges on its left and others on its right. A zero, on an edge, sets
    // neither flag.
    bool hasPositive = false;
    bool hasNegative = false;
    for (int index = 0; index < 4; ++index) {
        const float side = Cross(quad[static_cast<std::size_t>(index)], quad[static_cast<std::size_t>((index + 1) % 4)], point);
        hasPositive = hasPositive || side > 0.0f;
        hasNegative = hasNegative || side < 0.0f;
    }
    return !(hasPositive && hasNegative);
}

// The nearest enabled component of type T on the object or above it.
template <class T>
T* NearestEnabled(const SceneObject& object) {
    for (const SceneObject* current = &object; current; current = current->Parent()) {
        for (Component* component : current->Components()) {
            if (auto* found = dynamic_cast<T*>(component); found && found->IsEnabled()) return found;
        }
    }
    return nullptr;
}

}  // namespace

void UiSystem::ApplyLayout(Engine& engine) {
    for (Canvas* canvas : engine.ComponentsOfType<Canvas>()) canvas->FitToScreen();
    // Fitters size a list's content before its grid places the cells inside it.
    for (ContentSizeFitter* fitter : engine.ComponentsOfType<ContentSizeFitter>()) {
        if (fitter->IsEnabled()) fitter->ApplyLayout();
    }
    for (GridLayoutGroup* grid : engine.ComponentsOfType<GridLayoutGroup>()) {
        if (grid->IsEnabled()) grid->ApplyLayout();
    }
}

Graphic* UiSystem::RaycastGraphic(Engine& engine, Vector2 screenPoint) {
    struct Search {
        const Camera* camera;
        Vector2 screenPoint;
        Graphic* top = nullptr;
    } search{Camera::Main(), screenPoint};
    // One reference captured: the visit fits inside std::function without a heap block.
    CanvasWalker::ForEachGraphic(engine, search.camera, [&search](Graphic& graphic, const GraphicContext& context) {
        if (!graphic.raycastTarget || !context.blocksRaycasts) return;
        if (context.clip && !context.clip->Contains(search.screenPoint)) return;
        const RectTransform* rectangle = graphic.GetRectTransform();
        if (!rectangle) return;
        const std::array<Vector3, 4> corners = rectangle->GetWorldCorners();
        std::array<Vector2, 4> quad;
        for (std::size_t index = 0; index < 4; ++index) {
            quad[index] = CanvasWalker::WorldToScreen(search.camera, corners[index]).XY();
        }
        // Later graphics draw on top, so the last hit wins.
        if (QuadContains(quad, search.screenPoint)) search.top = &graphic;
    });
    return search.top;
}

void UiSystem::Input(Engine& engine) {
    ApplyLayout(engine);
    const Vector2 pointer = pelmora::Input::PointerPosition();
    // The frame of the press does not count as a move. Release is tested separately, so a press
    // and release within one frame still run in that order.
    if (pelmora::Input::PointerWentDown()) {
        PointerDown(engine, pointer);
    } else if (pelmora::Input::IsPointerHeld()) {
        PointerMoved(pointer);
    }
    if (pelmora::Input::PointerWentUp()) PointerUp(engine, pointer);
}

void UiSystem::AfterUpdate(Engine& engine) { ApplyLayout(engine); }

void UiSystem::OnObjectDestroyed(Engine&, SceneObject& object) {
    // Only the button is forgotten here; a scroll view on another object can still turn the press
    // into a drag.
    if (pressedButton && &pressedButton->GetSceneObject() == &object) pressedButton = nullptr;
    if (pressedScrollRect && &pressedScrollRect->GetSceneObject() == &object) {
        pressedScrollRect = nullptr;
        isDragging = false;
    }
}

// Drops a press in progress without cancelling or clicking its button.
void UiSystem::OnSceneLoaded(Engine&, Scene&) {
    pressedButton = nullptr;
    pressedScrollRect = nullptr;
    isDragging = false;
}

// With a reference height of 1920, a screen 960 high gives 12 * 960 / 1920 = 6 pixels.
float UiSystem::DragThreshold() const {
    return dragThresholdAtReference * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::defaultHeight);
}

void UiSystem::PointerDown(Engine& engine, Vector2 screenPoint) {
    pressedButton = nullptr;
    pressedScrollRect = nullptr;
    isDragging = false;
    pressStart = screenPoint;
    const Graphic* hit = RaycastGraphic(engine, screenPoint);
    if (!hit) return;
    // Both searches start at the same graphic, so a button inside a list keeps both candidates
    // until the pointer moves far enough or lifts.
    pressedButton = NearestEnabled<Button>(hit->GetSceneObject());
    pressedScrollRect = NearestEnabled<ScrollRect>(hit->GetSceneObject());
    if (!pressedButton && !pressedScrollRect) return;
    pelmora::Input::MarkPressTakenByUi();
    // A finger on a gliding list holds it still.
    if (pressedScrollRect) pressedScrollRect->StopMovement();
    if (pressedButton) pressedButton->PointerPressed();
}

void UiSystem::PointerMoved(Vector2 screenPoint) {
    if (!pressedScrollRect) return;
    if (!isDragging) {
        const Vector2 moved = screenPoint - pressStart;
        // Distance is measured from the press, not from the last frame, so a slow drag also adds
        // up to the threshold.
        if (std::hypot(moved.x, moved.y) < DragThreshold()) return;
        isDragging = true;
        // The press is the scroll view's now: the button under it must not click on release.
        if (pressedButton) pressedButton->PressCancelled();
        pressedButton = nullptr;
        // Starting at pressStart passes the movement spent reaching the threshold on to the Drag
        // call below.
        pressedScrollRect->BeginDrag(pressStart);
    }
    pressedScrollRect->Drag(screenPoint);
}

void UiSystem::PointerUp(Engine& engine, Vector2 screenPoint) {
    if (isDragging && pressedScrollRect) pressedScrollRect->EndDrag();
    if (pressedButton) {
        Button* released = pressedButton;
        // Cleared before the click, so game code run by it no longer sees this button as pressed.
        pressedButton = nullptr;
        const Graphic* hit = RaycastGraphic(engine, screenPoint);
        const bool isOverButton = hit && NearestEnabled<Button>(hit->GetSceneObject()) == released;
        // The click runs game code under the engine's error boundary.
        engine.RunGuarded(*released, "Button click", [&] { released->PointerReleased(isOverButton); });
    }
    pressedScrollRect = nullptr;
    isDragging = false;
}

}  // namespace pelmora
