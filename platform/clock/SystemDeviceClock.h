#pragma once
// The device's own clock in its local time zone.

#include "platform/clock/DeviceClock.h"

namespace pelmora {

class SystemDeviceClock : public DeviceClock {
public:
    LocalDateTime Now() override;
};

}  // namespace pelmora
