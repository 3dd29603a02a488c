#include "app/autoplay/AutoplaySteps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "engine/ui/ScreenArea.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineError.h"
#include "engine/input/Input.h"

namespace pelmora {
namespace {

// The object at the path below `from`; a segment "#N" is its Nth child still in the scene.
const SceneObject* Below(const SceneObject& from, std::string_view path) {
    const SceneObject* object = &from;
    while (object != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!segment.starts_with('#')) {
            object = object->FindChild(segment);
            continue;
        }
        int wanted = std::atoi(std::string(segment.substr(1)).c_str());
        const SceneObject* match = nullptr;
        for (const SceneObject* child : object->Children()) {
            if (child->IsDestroyed()) continue;
            if (wanted-- == 0) {
                match = child;
                break;
            }
        }
        object = match;
    }
    return object;
}

// A path from a root, or from the first active object of the first name ("Shower/ToolTip").
const SceneObject* Locate(const Engine& engine, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (path.find('#') == std::string_view::npos) {
        if (const SceneObject* found = engine.Find(path)) return found;
    }
    if (slash == std::string_view::npos) return nullptr;
    const SceneObject* head = engine.Find(path.substr(0, slash));
    const SceneObject* found = head != nullptr ? Below(*head, std::string_view(path).substr(slash + 1)) : nullptr;
    return found != nullptr && found->IsActiveInHierarchy() ? found : nullptr;
}

std::optional<Rect> AreaOf(const Engine& engine, std::string_view path) {
    const SceneObject* object = Locate(engine, path);
    if (object == nullptr) return std::nullopt;
    std::optional<Rect> area = ScreenArea::Of(*object);
    if (area && (area->width <= 0.0f || area->height <= 0.0f)) return std::nullopt;
    return area;
}

// The controls that end an ad card shown over the game; a child taps them to get back to it.
constexpr std::array<const char*, 3> adControls{"AdOverlay/SplashCard/Skip", "AdOverlay/RewardedVideoCard/Card/Close",
                                                "AdOverlay/FullScreenVideoCard/Card/Close"};

double TotalTimeout(const std::vector<AutoplayStep>& steps) {
    double total = 0.0;
    for (const AutoplayStep& step : steps) total += step.timeoutSeconds;
    return total;
}

// How long a child waits for something to happen before tapping again.
constexpr double retrySeconds = 0.5;

}  // namespace

const SceneObject* AutoplaySteps::Find(const Engine& engine, const std::string& path) { return Locate(engine, path); }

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
            [path](Engine& engine) { return Locate(engine, path) == nullptr; }};
}

AutoplayStep AutoplaySteps::Tap(std::string path, double timeoutSeconds) {
    return PressWhenSettled("tap \"" + path + "\"", timeoutSeconds, [path](Engine& engine) -> std::optional<Vector2> {
        const std::optional<Rect> area = AreaOf(engine, path);
        if (!area) return std::nullopt;
        return area->Center();
    });
}

AutoplayStep AutoplaySteps::TapPivot(std::string path, double timeoutSeconds) {
    return PressWhenSettled("tap \"" + path + "\" where it lies", timeoutSeconds,
                            [path](Engine& engine) -> std::optional<Vector2> {
                                const SceneObject* object = Locate(engine, path);
                                if (object == nullptr) return std::nullopt;
                                return ScreenArea::PivotOf(*object);
                            });
}

AutoplayStep AutoplaySteps::PressWhenSettled(std::string description, double timeoutSeconds,
                                             std::function<std::optional<Vector2>(Engine&)> where) {
    struct Progress {
        std::optional<Vector2> lastPoint;
        std::optional<Vector2> pressedAt;
    };
    auto progress = std::make_shared<Progress>();
    return {std::move(description), timeoutSeconds, [where, progress](Engine& engine) {
                if (progress->pressedAt) {
                    Input::InjectPointerUp(*progress->pressedAt);
                    return true;
                }
                const std::optional<Vector2> point = where(engine);
                const bool hasSettled = point && progress->lastPoint && *point == *progress->lastPoint;
                progress->lastPoint = point;
                if (!hasSettled) return false;
                progress->pressedAt = point;
                Input::InjectPointerDown(*point);
                return false;
            }};
}

AutoplayStep AutoplaySteps::TapUntil(std::string path, std::string outcome, std::function<bool(Engine&)> hasHappened,
                                     double timeoutSeconds) {
    std::string description = "tap \"" + path + "\" until " + outcome;
    return RepeatTaps(std::move(description), std::move(path), std::move(hasHappened), timeoutSeconds);
}

AutoplayStep AutoplaySteps::WatchAd(std::string outcome, std::function<bool(Engine&)> hasHappened, double timeoutSeconds) {
    return RepeatTaps("watch the ad until " + outcome, "", std::move(hasHappened), timeoutSeconds);
}

bool AutoplaySteps::IsAdCardShown(const Engine& engine) {
    for (const char* card : {"AdOverlay/SplashCard", "AdOverlay/RewardedVideoCard", "AdOverlay/FullScreenVideoCard"}) {
        if (engine.Find(card) != nullptr) return true;
    }
    return false;
}

AutoplayStep AutoplaySteps::OnCue(std::string description, std::function<bool(Engine&)> cue, double decideSeconds,
                                  std::vector<AutoplayStep> whenCue, std::vector<AutoplayStep> otherwise) {
    struct Progress {
        double startedAt = -1.0;
        const std::vector<AutoplayStep>* chosen = nullptr;
        std::size_t next = 0;
        double stepStartedAt = 0.0;
    };
    auto progress = std::make_shared<Progress>();
    auto branches = std::make_shared<std::pair<std::vector<AutoplayStep>, std::vector<AutoplayStep>>>(std::move(whenCue),
                                                                                                     std::move(otherwise));
    // The inner watchdogs fire first; the outer one only backs them up.
    const double timeoutSeconds = decideSeconds + std::max(TotalTimeout(branches->first), TotalTimeout(branches->second)) + 1.0;
    return {std::move(description), timeoutSeconds, [cue, decideSeconds, progress, branches](Engine& engine) {
                Progress& state = *progress;
                if (state.startedAt < 0.0) state.startedAt = engine.Now();
                if (!state.chosen) {
                    if (cue(engine)) {
                        state.chosen = &branches->first;
                    } else if (engine.Now() - state.startedAt >= decideSeconds) {
                        state.chosen = &branches->second;
                    } else {
                        return false;
                    }
                    state.stepStartedAt = engine.Now();
                }
                while (state.next < state.chosen->size()) {
                    const AutoplayStep& step = (*state.chosen)[state.next];
                    if (engine.Now() - state.stepStartedAt > step.timeoutSeconds) {
                        throw EngineError(step.description + ", did not happen within " + Seconds(step.timeoutSeconds));
                    }
                    if (!step.advance(engine)) return false;
                    ++state.next;
                    state.stepStartedAt = engine.Now();
                }
                return true;
            }};
}

AutoplayStep AutoplaySteps::RepeatTaps(std::string description, std::string path, std::function<bool(Engine&)> hasHappened,
                                       double timeoutSeconds) {
    struct Progress {
        std::optional<AutoplayStep> tap;
        double lastTapEndedAt = -retrySeconds;
    };
    auto progress = std::make_shared<Progress>();
    return {std::move(description), timeoutSeconds, [path, hasHappened, progress](Engine& engine) {
                Progress& state = *progress;
                if (!state.tap) {
                    // Done only once no ad card covers the game any more.
                    if (hasHappened(engine) && !IsAdCardShown(engine)) return true;
                    if (engine.Now() - state.lastTapEndedAt < retrySeconds) return false;
                    // A view until a tap is made: the wait for a target allocates nothing a frame.
                    std::string_view target = path;
                    for (const char* control : adControls) {
                        if (AreaOf(engine, control)) target = control;
                    }
                    if (target.empty()) return false;
                    state.tap = Tap(std::string(target));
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
    const int legFrames = framesPerLeg < 1 ? 1 : framesPerLeg;
    return {"drag \"" + from + "\" onto \"" + onto + "\"", timeoutSeconds,
            [from, onto, points, legFrames, progress](Engine& engine) {
                Progress& state = *progress;
                if (state.screenPoints.empty()) {
                    const std::optional<Rect> start = AreaOf(engine, from);
                    const std::optional<Rect> target = AreaOf(engine, onto);
                    if (!start || !target) return false;
                    state.screenPoints.push_back(start->Center());
                    for (const Vector2& fraction : points) state.screenPoints.push_back(ScreenArea::PointIn(*target, fraction));
                    Input::InjectPointerDown(state.screenPoints.front());
                    return false;
                }
                if (state.leg + 1 >= state.screenPoints.size()) {
                    Input::InjectPointerUp(state.screenPoints.back());
                    return true;
                }
                ++state.frameInLeg;
                const Vector2 legStart = state.screenPoints[state.leg];
                const Vector2 legEnd = state.screenPoints[state.leg + 1];
                const float fraction = static_cast<float>(state.frameInLeg) / static_cast<float>(legFrames);
                Input::InjectPointerMove(legStart + (legEnd - legStart) * fraction);
                if (state.frameInLeg >= legFrames) {
                    ++state.leg;
                    state.frameInLeg = 0;
                }
                return false;
            }};
}

namespace {

// How far a finger moves in one frame, in screen pixels; and how near counts as there.
constexpr float fingerStepPixels = 45.0f;
constexpr float closeEnoughPixels = 3.0f;

// The aims with every "/*" expanded to the object's active children, as paths.
std::vector<AutoplayAim> ExpandAims(const Engine& engine, const std::vector<AutoplayAim>& aims) {
    std::vector<AutoplayAim> expanded;
    for (const AutoplayAim& aim : aims) {
        if (!aim.path.ends_with("/*")) {
            expanded.push_back(aim);
            continue;
        }
        const std::string parentPath = aim.path.substr(0, aim.path.size() - 2);
        const SceneObject* parent = Locate(engine, parentPath);
        if (parent == nullptr) continue;
        for (const SceneObject* child : parent->Children()) {
            if (child->ActiveSelf()) expanded.push_back({parentPath + "/" + child->Name(), aim.fraction});
        }
    }
    return expanded;
}

float Length(Vector2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

}  // namespace

AutoplayStep AutoplaySteps::Stroke(AutoplayStroke stroke, double timeoutSeconds) {
    struct Progress {
        std::optional<Vector2> lastPivot;
        std::optional<Vector2> finger;
        std::vector<AutoplayAim> aims;
        std::size_t aim = 0;
        int heldFrames = 0;
    };
    auto progress = std::make_shared<Progress>();
    return {"stroke with \"" + stroke.tool + "\"", timeoutSeconds, [stroke, progress](Engine& engine) {
                Progress& state = *progress;
                if (!state.finger) {
                    const SceneObject* tool = Locate(engine, stroke.tool);
                    if (tool == nullptr) return false;
                    const Vector2 pivot = ScreenArea::PivotOf(*tool);
                    const bool hasSettled = state.lastPivot && *state.lastPivot == pivot;
                    state.lastPivot = pivot;
                    if (!hasSettled) return false;
                    state.finger = pivot;
                    state.aims = ExpandAims(engine, stroke.aims);
                    Input::InjectPointerDown(pivot);
                    return false;
                }
                while (state.aim < state.aims.size()) {
                    const std::optional<Rect> target = AreaOf(engine, state.aims[state.aim].path);
                    if (target) break;
                    ++state.aim;
                    state.heldFrames = 0;
                }
                if (state.aim >= state.aims.size()) {
                    Input::InjectPointerUp(*state.finger);
                    return true;
                }
                const AutoplayAim& aim = state.aims[state.aim];
                const Vector2 goal = ScreenArea::PointIn(*AreaOf(engine, aim.path), aim.fraction);
                const SceneObject* follower = stroke.follower.empty() ? nullptr : Locate(engine, stroke.follower);
                const Vector2 carried = follower != nullptr ? ScreenArea::PivotOf(*follower) : *state.finger;
                const Vector2 error = goal - carried;
                const float distance = Length(error);
                if (distance <= closeEnoughPixels) {
                    if (++state.heldFrames >= stroke.holdFrames) {
                        ++state.aim;
                        state.heldFrames = 0;
                    }
                    // A finger held still still reports where it is.
                    Input::InjectPointerMove(*state.finger);
                    return false;
                }
                const float step = std::min(distance, fingerStepPixels);
                *state.finger = *state.finger + error * (step / distance);
                Input::InjectPointerMove(*state.finger);
                return false;
            }};
}

AutoplayStep AutoplaySteps::Wait(double seconds) {
    auto startedAt = std::make_shared<std::optional<double>>();
    return {"wait " + Seconds(seconds), seconds + defaultTimeoutSeconds,
            [seconds, startedAt](Engine& engine) {
                if (!*startedAt) *startedAt = engine.Now();
                return engine.Now() - **startedAt >= seconds;
            }};
}

AutoplayStep AutoplaySteps::PressBack() {
    auto isPressed = std::make_shared<bool>(false);
    return {"press the back key", defaultTimeoutSeconds, [isPressed](Engine&) {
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
