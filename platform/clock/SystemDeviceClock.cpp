#include "platform/clock/SystemDeviceClock.h"

#include "engine/core/Log.h"

#include <ctime>

namespace pelmora {

LocalDateTime SystemDeviceClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r, not localtime: an SDK or host thread may read the clock too.
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        Log::Error("device clock unreadable: using 1970-01-01 00:00:00");
        return LocalDateTime{};
    }
    return LocalDateTime{.year = local.tm_year + 1900,
                         .month = local.tm_mon + 1,
                         .day = local.tm_mday,
                         .hour = local.tm_hour,
                         .minute = local.tm_min,
                         .second = local.tm_sec};
}

}  // namespace pelmora
