#include "app/monkey/MonkeyGestures.h"

#include <array>

#include "engine/ui/Screen.h"

namespace pelmora {
namespace {

using Kind = MonkeyEvent::Kind;

// Out of a hundred gestures.
struct GestureWeights {
    int tap = 34;
    int longPress = 8;
    int drag = 22;
    int twoFingers = 5;
    int burst = 7;
    int back = 2;
    int pause = 21;
    int resize = 1;
};
constexpr GestureWeights weights{};

// Window shapes a phone or a desktop window may take, portrait and landscape.
constexpr std::array<Vector2, 6> windowSizes{{{1080, 1920}, {1080, 2400}, {720, 1280}, {1440, 2560}, {1200, 1920}, {1920, 1080}}};

}  // namespace

MonkeyGesture MonkeyGestures::Next(const std::vector<MonkeyTarget>& targets) {
    int roll = Between(0, weights.tap + weights.longPress + weights.drag + weights.twoFingers + weights.burst +
                              weights.back + weights.pause + weights.resize - 1);
    const auto take = [&roll](int weight) {
        roll -= weight;
        return roll < 0;
    };
    if (take(weights.tap)) return Tap(AimAt(targets, false));
    if (take(weights.longPress)) return LongPress(AimAt(targets, false));
    if (take(weights.drag)) {
        const Vector2 from = AimAt(targets, true);
        // A drag ends on another target, anywhere on screen, or past its edge.
        const Vector2 to = Chance(0.4) ? AimAt(targets, false) : AnyPoint(Chance(0.3) ? 200.0f : 0.0f);
        return Drag(from, to, Between(1, 90), false);
    }
    if (take(weights.twoFingers)) return Drag(AimAt(targets, true), AimAt(targets, false), Between(6, 40), true);
    if (take(weights.burst)) return Burst(AimAt(targets, false));
    if (take(weights.back)) return Back();
    if (take(weights.pause)) return Pause();
    return Resize();
}

float MonkeyGestures::Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

int MonkeyGestures::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

bool MonkeyGestures::Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

Vector2 MonkeyGestures::AimAt(const std::vector<MonkeyTarget>& targets, bool preferDraggable) {
    if (targets.empty() || Chance(0.08)) return AnyPoint(0.0f);
    std::vector<const MonkeyTarget*> pool;
    if (preferDraggable) {
        for (const MonkeyTarget& target : targets) {
            if (target.isDraggable) pool.push_back(&target);
        }
    }
    if (pool.empty()) {
        for (const MonkeyTarget& target : targets) pool.push_back(&target);
    }
    const Rect& area = pool[static_cast<std::size_t>(Between(0, static_cast<int>(pool.size()) - 1))]->area;
    return {Uniform(area.x, area.x + area.width), Uniform(area.y, area.y + area.height)};
}

Vector2 MonkeyGestures::AnyPoint(float beyondEdge) {
    return {Uniform(-beyondEdge, static_cast<float>(Screen::OutputWidth()) + beyondEdge),
            Uniform(-beyondEdge, static_cast<float>(Screen::OutputHeight()) + beyondEdge)};
}

MonkeyGesture MonkeyGestures::Tap(Vector2 point) {
    return {"tap", {{{Kind::Down, point}}, {{Kind::Up, point}}}};
}

MonkeyGesture MonkeyGestures::LongPress(Vector2 point) {
    MonkeyGesture gesture{"long press", {{{Kind::Down, point}}}};
    gesture.frames.resize(static_cast<std::size_t>(Between(30, 150)));
    gesture.frames.push_back({{Kind::Up, point}});
    return gesture;
}

MonkeyGesture MonkeyGestures::Drag(Vector2 from, Vector2 to, int frames, bool secondFinger) {
    MonkeyGesture gesture{secondFinger ? "two fingers" : "drag", {{{Kind::Down, from}}}};
    // The second finger lands somewhere along the way and takes the drag over, as the input
    // layer has it: the first is released where it is, the new one pressed where it lands.
    const int landsAt = secondFinger ? Between(1, frames) : -1;
    const Vector2 secondStart = secondFinger ? AnyPoint(0.0f) : Vector2{};
    Vector2 at = from;
    for (int step = 1; step <= frames; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(frames);
        const Vector2 start = step > landsAt && secondFinger ? secondStart : from;
        const Vector2 next = start + (to - start) * progress;
        if (step == landsAt) {
            gesture.frames.push_back({{Kind::Up, at}, {Kind::Down, secondStart}});
            at = secondStart;
            continue;
        }
        gesture.frames.push_back({{Kind::Move, next}});
        at = next;
    }
    gesture.frames.push_back({{Kind::Up, at}});
    return gesture;
}

MonkeyGesture MonkeyGestures::Burst(Vector2 point) {
    MonkeyGesture gesture{"burst of taps", {}};
    const int taps = Between(3, 10);
    for (int tap = 0; tap < taps; ++tap) {
        gesture.frames.push_back({{Kind::Down, point}});
        gesture.frames.push_back({{Kind::Up, point}});
    }
    return gesture;
}

MonkeyGesture MonkeyGestures::Back() { return {"back key", {{{Kind::BackDown}}, {{Kind::BackUp}}}}; }

MonkeyGesture MonkeyGestures::Resize() {
    const Vector2 size = windowSizes[static_cast<std::size_t>(Between(0, static_cast<int>(windowSizes.size()) - 1))];
    return {"window resize", {{{Kind::Resize, size}}}};
}

MonkeyGesture MonkeyGestures::Pause() {
    MonkeyGesture gesture{"pause", {}};
    gesture.frames.resize(static_cast<std::size_t>(Between(1, 90)));
    return gesture;
}

}  // namespace pelmora
