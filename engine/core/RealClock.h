#pragma once
// Wall-clock time for window mode. A long stall (a debugger, a dragged window) counts as at most
// maximumStep seconds, so timers do not fire in a burst afterwards.

#include <chrono>

#include "engine/core/Clock.h"

namespace pelmora {

class RealClock : public Clock {
public:
    explicit RealClock(double longestStep = 0.1);

    void Advance() override;
    double Now() const override { return now; }

private:
    double maximumStep;
    double now = 0.0;
    std::chrono::steady_clock::time_point last;
};

}  // namespace pelmora
