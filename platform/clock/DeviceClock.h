#pragma once
// Where the game reads the local date and time; tests put a fixed or stepping clock behind it.

#include "platform/clock/LocalDateTime.h"

namespace pelmora {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual LocalDateTime Now() = 0;
};

}  // namespace pelmora
