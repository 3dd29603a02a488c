#include "autoplay/AutoplaySteps.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "autoplay/ScreenArea.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace pelmora {
namespace {

std::optional<Rect> AreaOf(const Engine& engine, const std::string& path) {
    const SceneObject* object = engine.Find(path);
    if (object == nullptr) return std::nullopt;
    std::optional<Rect> area = ScreenArea::Of(*object);
    if (area && (area->width <= 0.0f || area->height <= 0.0f)) return std::nullopt;
    return area;
}

// The controls that end an ad card shown over the game; a child taps them to get back to it.
constexpr std::array<const char*, 3> adControls{"AdOverlay/SplashCard/Skip", "AdOverlay/RewardedVideoCard/Card/Close",
                                                "AdOverlay/FullScreenVideoCard/Card/Close"};
// How long a child waits for something to happen before tapping again.
constexpr double retrySeconds = 0.5;

bool SameArea(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

std::string AutoplaySteps::Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

AutoplayStep AutoplaySteps::WaitForScene(std::string scene, double timeoutSeconds) {
    return {"reach the scene \"" + scene + "\"", timeoutSeconds,
            [scene](Engine& engine) { return engine.ActiveSceneName() == scene; }};
}

AutoplayStep AutoplaySteps::WaitUntil(std::string description, std::function<bool(Engine&)> condition,
                                      double timeoutSeconds) {
    return {std::move(description), timeoutSeconds, std::move(condition)};
}

AutoplayStep AutoplaySteps::WaitUntilHidden(std::string path, double timeoutSeconds) {
    return {"see \"" + path + "\" hidden", timeoutSeconds,
            [path](Engine& engine) { return engine.Find(path) == nullptr; }};
}

AutoplayStep AutoplaySteps::Tap(std::string path, double timeoutSeconds) {
    struct Progress {
        std::optional<Rect> lastArea;
        std::optional<Vector2> pressedAt;
    };
    auto progress = std::make_shared<Progress>();
    return {"tap \"" + path + "\"", timeoutSeconds, [path, progress](Engine& engine) {
                if (progress->pressedAt) {
                    Input::InjectPointerUp(*progress->pressedAt);
                    return true;
                }
                const std::optional<Rect> area = AreaOf(engine, path);
                const bool hasSettled = area && progress->lastArea && SameArea(*area, *progress->lastArea);
                progress->lastArea = area;
                if (!hasSettled) return false;
                progress->pressedAt = area->Center();
                Input::InjectPointerDown(*progress->pressedAt);
                return false;
            }};
}

AutoplayStep AutoplaySteps::TapUntil(std::string path, std::string outcome, std::function<bool(Engine&)> hasHappened,
                                     double timeoutSeconds) {
    struct Progress {
        std::optional<AutoplayStep> tap;
        double lastTapEndedAt = -retrySeconds;
    };
    auto progress = std::make_shared<Progress>();
    return {"tap \"" + path + "\" until " + outcome, timeoutSeconds,
            [path, hasHappened, progress](Engine& engine) {
                Progress& state = *progress;
                if (!state.tap) {
                    if (hasHappened(engine)) return true;
                    if (engine.Now() - state.lastTapEndedAt < retrySeconds) return false;
                    std::string target = path;
                    for (const char* control : adControls) {
                        if (AreaOf(engine, control)) target = control;
                    }
                    state.tap = Tap(target);
                }
                if (state.tap->advance(engine)) {
                    state.tap.reset();
                    state.lastTapEndedAt = engine.Now();
                }
                return false;
            }};
}

AutoplayStep AutoplaySteps::Drag(std::string from, std::string onto, std::vector<Vector2> points, int framesPerLeg,
                                 double timeoutSeconds) {
    struct Progress {
        std::vector<Vector2> screenPoints;
        std::size_t leg = 0;
        int frameInLeg = 0;
    };
    auto progress = std::make_shared<Progress>();
    // At least one frame for each leg, since the count is a divisor below.
    const int legFrames = framesPerLeg < 1 ? 1 : framesPerLeg;
    return {"drag \"" + from + "\" onto \"" + onto + "\"", timeoutSeconds,
            [from, onto, points, legFrames, progress](Engine& engine) {
                Progress& state = *progress;
                // An empty list means the drag has not begun. Both areas are read in the same
                // frame and turned into fixed screen points, so the path does not follow an object
                // that moves afterwards.
                if (state.screenPoints.empty()) {
                    const std::optional<Rect> start = AreaOf(engine, from);
                    const std::optional<Rect> target = AreaOf(engine, onto);
                    if (!start || !target) return false;
                    state.screenPoints.push_back(start->Center());
                    for (const Vector2& fraction : points) state.screenPoints.push_back(ScreenArea::PointIn(*target, fraction));
                    Input::InjectPointerDown(state.screenPoints.front());
                    return false;
                }
                // Leg n runs from point n to point n + 1, so three points make two legs. The
                // release has a frame to itself after the last move; without any points given, it
                // comes right after the press, at the same place.
                if (state.leg + 1 >= state.screenPoints.size()) {
                    Input::InjectPointerUp(state.screenPoints.back());
                    return true;
                }
                ++state.frameInLeg;
                const Vector2 legStart = state.screenPoints[state.leg];
                const Vector2 legEnd = state.screenPoints[state.leg + 1];
                // With 4 frames a leg the fractions are 0.25, 0.5, 0.75 and 1, so the last move
                // lands on the end of the leg, where the next one starts.
                const float fraction = static_cast<float>(state.frameInLeg) / static_cast<float>(legFrames);
                Input::InjectPointerMove(legStart + (legEnd - legStart) * fraction);
                if (state.frameInLeg >= legFrames) {
                    ++state.leg;
                    state.frameInLeg = 0;
                }
                return false;
            }};
}

AutoplayStep AutoplaySteps::Wait(double seconds) {
    auto startedAt = std::make_shared<std::optional<double>>();
    // The limit is longer than the wait itself, so the watchdog does not end a normal wait: 12 s
    // of waiting gets a limit of 22 s. The clock starts at the first call, not when the script is
    // built.
    return {"wait " + Seconds(seconds), seconds + defaultTimeoutSeconds,
            [seconds, startedAt](Engine& engine) {
                if (!*startedAt) *startedAt = engine.Now();
                return engine.Now() - **startedAt >= seconds;
            }};
}

AutoplayStep AutoplaySteps::PressBack() {
    auto isPressed = std::make_shared<bool>(false);
    return {"press the back key", defaultTimeoutSeconds, [isPressed](Engine&) {
                // The key goes down in the first call and up in the second, so the game has a
                // frame in which it is held.
                if (*isPressed) {
                    Input::InjectKeyUp(Input::backKey);
                    return true;
                }
                Input::InjectKeyDown(Input::backKey);
                *isPressed = true;
                return false;
            }};
}

}  // namespace pelmora
