/*
 * Keeps the test time as one count of seconds and turns it into calendar fields when it is read.
 * The constructor and Set check and pack a moment, Now unpacks it and then applies the step, and
 * Advance shifts the bare count. Carries over midnight, month ends and leap days therefore come
 * from the chrono calendar.
 */
#include "platform/clock/SteppingDeviceClock.h"

#include <stdexcept>

namespace pelmora {
namespace {

// Local time is kept as if it were UTC: the test clock has no zone and no daylight saving.
std::chrono::sys_seconds ToSeconds(const LocalDateTime& moment) {
    using namespace std::chrono;
    const year_month_day date{year{moment.year}, month{static_cast<unsigned>(moment.month)},
                              day{static_cast<unsigned>(moment.day)}};
    const bool timeIsValid = moment.hour >= 0 && moment.hour < 24 && moment.minute >= 0 && moment.minute < 60 &&
                             moment.second >= 0 && moment.second < 60;
    // The signed checks come first because the casts above lose a minus sign; ok() then catches
    // days the month lacks, such as 30 February. Second 60 is refused, as sys_seconds has no leap
    // seconds.
    if (moment.month < 1 || moment.day < 1 || !date.ok() || !timeIsValid) {
        throw std::invalid_argument("not a calendar date and time: " + moment.ToTimeStamp());
    }
    return sys_days{date} + hours{moment.hour} + minutes{moment.minute} + seconds{moment.second};
}

LocalDateTime FromSeconds(std::chrono::sys_seconds moment) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: -1 second
    // gives 1969-12-31 and 86399 seconds, so 23:59:59.
    const sys_days dayStart = floor<days>(moment);
    const year_month_day date{dayStart};
    const hh_mm_ss time{moment - dayStart};
    return LocalDateTime{.year = static_cast<int>(date.year()),
                         .month = static_cast<int>(static_cast<unsigned>(date.month())),
                         .day = static_cast<int>(static_cast<unsigned>(date.day())),
                         .hour = static_cast<int>(time.hours().count()),
                         .minute = static_cast<int>(time.minutes().count()),
                         .second = static_cast<int>(time.seconds().count())};
}

}  // namespace

SteppingDeviceClock::SteppingDeviceClock(LocalDateTime start, std::chrono::seconds step)
    : current(ToSeconds(start)), stepPerReading(step) {}

// The step follows the reading, so the first call returns the start itself: 10:00:00 with a
// 2-second step reads 10:00:00, then 10:00:02.
LocalDateTime SteppingDeviceClock::Now() {
    const LocalDateTime reading = FromSeconds(current);
    current += stepPerReading;
    return reading;
}

void SteppingDeviceClock::Set(LocalDateTime moment) { current = ToSeconds(moment); }

void SteppingDeviceClock::Advance(std::chrono::seconds duration) { current += duration; }

}  // namespace pelmora
