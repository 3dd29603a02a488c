#pragma once
// The things a child does, as autoplay steps. Objects are found among the active objects by a
// path from a root, or from the first object of a name ("Shower/ToolTip"), where "#N" is the Nth
// child ("Content/#2"), so a step waits for its object to show; every press goes through the
// same input queue as a finger, one frame per press, per move and per release.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayStep.h"
#include "engine/core/Vector.h"

namespace pelmora {

class SceneObject;

// A point to bring a tool to: a fraction of the object's screen area. A path ending in "/*"
// aims at every active child of the object in turn (the pimples, the hairs of a brow).
struct AutoplayAim {
    std::string path;
    Vector2 fraction{0.5f, 0.5f};
};

// A tool stroke: press on `tool` where it lies, then move the finger, at most a finger's speed a
// frame, until `follower` (the tool's tip, whatever the finger drags; empty: the finger itself)
// lies over each aim in turn, holding still `holdFrames` frames there, and let go after the last.
// Aims that are gone when their turn comes (a pimple popped) are skipped.
struct AutoplayStroke {
    std::string tool;
    std::string follower;
    std::vector<AutoplayAim> aims;
    int holdFrames = 2;
};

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
    // Waits for the outcome of an ad, ending the card over the game when it offers that (in a
    // window; headless the ad finishes by itself).
    static AutoplayStep WatchAd(std::string outcome, std::function<bool(Engine&)> hasHappened, double timeoutSeconds = 40.0);
    // Presses on the centre of `from`, then moves through points of `onto`'s area (fractions of
    // its size, (0.5, 0.5) its centre) taking `framesPerLeg` frames for each, and lifts the finger
    // at the last point.
    static AutoplayStep Drag(std::string from, std::string onto, std::vector<Vector2> points, int framesPerLeg,
                             double timeoutSeconds = defaultTimeoutSeconds);
    static AutoplayStep Stroke(AutoplayStroke stroke, double timeoutSeconds = 30.0);
    // A press on the object's pivot once it has stopped moving (a tool on a page sliding in),
    // released on the next frame.
    static AutoplayStep TapPivot(std::string path, double timeoutSeconds = defaultTimeoutSeconds);
    static AutoplayStep Wait(double seconds);
    // The back key pressed, released on the next frame.
    static AutoplayStep PressBack();
    // Waits up to decideSeconds for the cue, then plays `whenCue` in order, or `otherwise` when
    // the cue never came: what a child does when a tap brings nothing. Each inner step keeps its
    // own watchdog.
    static AutoplayStep OnCue(std::string description, std::function<bool(Engine&)> cue, double decideSeconds,
                              std::vector<AutoplayStep> whenCue, std::vector<AutoplayStep> otherwise);

    // The active object at the path, as the steps find it; nullptr when none shows.
    static const SceneObject* Find(const Engine& engine, const std::string& path);
    // An ad card covers the game.
    static bool IsAdCardShown(const Engine& engine);
    // "2.50 s", as the autoplay prints times.
    static std::string Seconds(double seconds);

private:
    // Taps the path (none when empty) every half second, or an ad card's ending control when one
    // shows, until the outcome has happened.
    static AutoplayStep RepeatTaps(std::string description, std::string path, std::function<bool(Engine&)> hasHappened,
                                   double timeoutSeconds);
    // Presses where `where` says once it gives the same point two frames running, and releases
    // on the next frame.
    static AutoplayStep PressWhenSettled(std::string description, double timeoutSeconds,
                                         std::function<std::optional<Vector2>(Engine&)> where);
};

}  // namespace pelmora
