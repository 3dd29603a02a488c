#pragma once
// The monkey's fingers: random gestures of the kinds children make, laid out frame by frame.
// Taps, long presses, drags of every length and speed (some leaving the screen), a second
// finger landing mid-drag, bursts of taps on one spot, the back key, now and then a new window
// size, and pauses. Most aim at a target on screen; a few at any point at all.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/monkey/MonkeyTargets.h"
#include "engine/core/Vector.h"

namespace pelmora {

struct MonkeyEvent {
    enum class Kind { Down, Move, Up, BackDown, BackUp, Resize };
    Kind kind = Kind::Down;
    // The output point of a finger event (the letterbox around the scene included); the
    // output's new size for a resize.
    Vector2 point{};
};

// The events of one frame, applied in order before its input phase.
using MonkeyFrame = std::vector<MonkeyEvent>;

struct MonkeyGesture {
    std::string name;
    std::vector<MonkeyFrame> frames;
};

class MonkeyGestures {
public:
    explicit MonkeyGestures(std::uint32_t seed) : random(seed) {}

    MonkeyGesture Next(const std::vector<MonkeyTarget>& targets);

private:
    float Uniform(float low, float high);
    int Between(int low, int high);
    bool Chance(double probability);
    // A point of a target (most of the time) or of the whole screen.
    Vector2 AimAt(const std::vector<MonkeyTarget>& targets, bool preferDraggable);
    // Anywhere, up to a little beyond the screen's edges.
    Vector2 AnyPoint(float beyondEdge);

    MonkeyGesture Tap(Vector2 point);
    MonkeyGesture LongPress(Vector2 point);
    MonkeyGesture Drag(Vector2 from, Vector2 to, int frames, bool secondFinger);
    MonkeyGesture Burst(Vector2 point);
    MonkeyGesture Back();
    MonkeyGesture Resize();
    MonkeyGesture Pause();

    std::mt19937 random;
};

}  // namespace pelmora
