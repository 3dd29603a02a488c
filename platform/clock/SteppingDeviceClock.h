#pragma once
// A clock for tests: starts at a chosen moment and moves only when told, or by a fixed step
// after every reading (so two pictures taken in a row get different names).

#include "platform/clock/DeviceClock.h"

#include <chrono>

namespace pelmora {

class SteppingDeviceClock : public DeviceClock {
public:
    // Throws std::invalid_argument for a moment that is not a calendar date and time.
    explicit SteppingDeviceClock(LocalDateTime start, std::chrono::seconds stepPerReading = std::chrono::seconds{0});

    LocalDateTime Now() override;

    void Set(LocalDateTime moment);
    void Advance(std::chrono::seconds duration);

private:
    std::chrono::sys_seconds current;
    std::chrono::seconds stepPerReading;
};

}  // namespace pelmora
