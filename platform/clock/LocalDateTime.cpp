#include "platform/clock/LocalDateTime.h"

#include <cstdio>

namespace pelmora {

std::string LocalDateTime::ToTimeStamp() const {
    // Room for a year of any int width plus the fixed fields, so nothing is cut.
    char text[64];
    const int length =
        std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", year, month, day, hour, minute, second);
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace pelmora
