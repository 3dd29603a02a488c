#pragma once
// A wall-clock reading in the device's local time zone, as the game names pictures and gates ads.

#include <compare>
#include <string>

namespace pelmora {

struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1-12
    int day = 1;     // 1-31
    int hour = 0;    // 0-23
    int minute = 0;  // 0-59
    int second = 0;  // 0-59 (60 on a leap second)

    auto operator<=>(const LocalDateTime&) const = default;

    // "yyyy-MM-dd_HH-mm-ss" on a 24-hour clock: the saved pictures' file names.
    std::string ToTimeStamp() const;
};

}  // namespace pelmora
