#pragma once
// The things a child does, as autoplay steps. Objects are found by path among the active
// objects (Engine::Find), so a step waits for its object to show; every press goes through the
// same input queue as a finger, one frame per press, per move and per release.

#include <functional>
#include <string>
#include <vector>

#include "autoplay/AutoplayStep.h"
#include "engine/core/Vector.h"

namespace pelmora {

class AutoplaySteps {
public:
    static constexpr double defaultTimeoutSeconds = 10.0;

    static AutoplayStep WaitForScene(std::string scene, double timeoutSeconds = defaultTimeoutSeconds);
    static AutoplayStep WaitUntil(std::string description, std::function<bool(Engine&)> condition,
                                  double timeoutSeconds = defaultTimeoutSeconds);
    // Waits until the object is gone or inactive.
    static AutoplayStep WaitUntilHidden(std::string path, double timeoutSeconds = defaultTimeoutSeconds);
    // A press at the centre of the object once it shows and has stopped moving (pop-ups grow in),
    // released on the next frame.
    static AutoplayStep Tap(std::string path, double timeoutSeconds = defaultTimeoutSeconds);
    // Taps again every half second, or first ends the ad card over the game, until the outcome
    // has happened: a control that an ad or a fade may keep from reacting.
    static AutoplayStep TapUntil(std::string path, std::string outcome, std::function<bool(Engine&)> hasHappened,
                                 double timeoutSeconds = defaultTimeoutSeconds);
    // Presses on the centre of `from`, then moves through points of `onto`'s area (fractions of
    // its size, (0.5, 0.5) its centre) taking `framesPerLeg` frames for each, and lifts the finger
    // at the last point.
    static AutoplayStep Drag(std::string from, std::string onto, std::vector<Vector2> points, int framesPerLeg,
                             double timeoutSeconds = defaultTimeoutSeconds);
    static AutoplayStep Wait(double seconds);
    // The back key pressed, released on the next frame.
    static AutoplayStep PressBack();

    // "2.50 s", as the autoplay prints times.
    static std::string Seconds(double seconds);
};

}  // namespace pelmora
