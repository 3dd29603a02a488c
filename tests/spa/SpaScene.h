#pragma once
// The spa salon in the harness, played the way a child plays it: press a tool where it lies,
// move the finger (the tool follows it), let go. Positions are screen pixels, origin bottom-left.

#include <stdexcept>
#include <string_view>

#include "engine/core/Vector.h"
#include "tests/support/Harness.h"

namespace pelmora {

// The object's component of type T; a missing one fails the test by throwing.
template <class T>
T& PartOf(const SceneObject& object) {
    T* part = object.GetComponent<T>();
    if (!part) throw std::runtime_error(object.Path() + " has no such component");
    return *part;
}

class SpaSalonController;
class ToolsContaintersController;

class SpaScene {
public:
    // The scene loaded and started; a first visit shows the tutorial.
    explicit SpaScene(bool isFirstVisit = false);

    Harness& Game() { return harness; }
    void StepFrames(int frames) { harness.StepFrames(frames); }
    // Where the object's rectangle shows on screen.
    Rect ScreenRect(const SceneObject& object);
    SpaSalonController& Spa() const { return *spa; }
    ToolsContaintersController& Holders() const { return *holders; }
    // An active object of the scene; fails the test when missing.
    SceneObject& Object(std::string_view nameOrPath);

    // Where an object's origin (a tool's pivot) shows on screen.
    Vector2 ScreenPointOf(const SceneObject& object) const;
    void Press(Vector2 screenPoint);
    void PressTool(std::string_view toolName);
    void MoveTo(Vector2 screenPoint);
    // Moves the finger so that the held tool's tip lies over the point.
    void MoveTipTo(std::string_view toolName, Vector2 screenPoint);
    void Release();
    // Presses and lets go one frame later.
    void Tap(std::string_view nameOrPath);
    // Next or previous until the page is shown and settled.
    void ShowPage(int page);

    bool IsPlaying(std::string_view soundName) const;
    // Stops every sound, so a later check sees only what plays after it.
    void Silence() const;
    int LogCount(std::string_view text) const;

private:
    Harness harness;
    SpaSalonController* spa = nullptr;
    ToolsContaintersController* holders = nullptr;
    Vector2 pointer{};
};

}  // namespace pelmora
