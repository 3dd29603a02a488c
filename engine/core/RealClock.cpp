/*
 * Sums steady-clock differences into a game time that moves only when Advance is called.
 */
#include "engine/core/RealClock.h"

#include <algorithm>

namespace pelmora {

RealClock::RealClock(double longestStep) : maximumStep(longestStep), last(std::chrono::steady_clock::now()) {}

void RealClock::Advance() {
    const auto current = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(current - last).count();
    // Time cut off by the clamp is dropped, not owed: with a 0.1 limit, a 3 second stall adds 0.1.
    last = current;
    now += std::clamp(elapsed, 0.0, maximumStep);
}

}  // namespace pelmora
