#pragma once
// A fixed-step clock for headless runs and tests: every frame is exactly 1 / framesPerSecond,
// so a test can advance 2.5 s exactly and the game runs as fast as the machine allows.

#include <cstdint>

#include "engine/core/Clock.h"

namespace pelmora {

class SimulatedClock : public Clock {
public:
    // A rate below 1 is taken as 1.
    explicit SimulatedClock(int rate = 60) : framesPerSecond(rate < 1 ? 1 : rate) {}

    void Advance() override { ++frames; }
    // Computed from the frame count, so no rounding error builds up over a long run.
    double Now() const override { return static_cast<double>(frames) / framesPerSecond; }
    int FramesPerSecond() const { return framesPerSecond; }
    bool IsSimulated() const override { return true; }

private:
    int framesPerSecond;
    std::int64_t frames = 0;
};

}  // namespace pelmora
