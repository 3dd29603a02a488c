/*
 * Checks the text form of a local moment and the two clocks that supply one. The stepping clock
 * hands out its current moment and then moves on by its step; Advance and Set change that moment
 * by hand. The system clock is read once, and its result is checked by feeding it to the stepping
 * clock.
 */
#include "platform/clock/SteppingDeviceClock.h"
#include "platform/clock/SystemDeviceClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pelmora {
namespace {

TEST(DeviceClockTest, TimeStampPadsEveryFieldOnA24HourClock) {
    EXPECT_EQ((LocalDateTime{2024, 3, 5, 17, 4, 9}.ToTimeStamp()), "2024-03-05_17-04-09");
    EXPECT_EQ((LocalDateTime{2021, 12, 31, 0, 0, 0}.ToTimeStamp()), "2021-12-31_00-00-00");
    EXPECT_EQ((LocalDateTime{987, 1, 1, 23, 59, 59}.ToTimeStamp()), "0987-01-01_23-59-59");
}

TEST(DeviceClockTest, SteppingClockGivesTwoPicturesInARowDifferentNames) {
    SteppingDeviceClock clock({2024, 3, 5, 17, 4, 9}, std::chrono::seconds{22});
    EXPECT_EQ(clock.Now().ToTimeStamp(), "2024-03-05_17-04-09");
    EXPECT_EQ(clock.Now().ToTimeStamp(), "2024-03-05_17-04-31");
}

TEST(DeviceClockTest, AdvancingCrossesMonthYearAndLeapDay) {
    SteppingDeviceClock clock({2021, 6, 30, 23, 59, 59});
    clock.Advance(std::chrono::seconds{1});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2021, 7, 1, 0, 0, 0}));
    clock.Set({2024, 2, 28, 12, 0, 0});
    clock.Advance(std::chrono::hours{24});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2024, 2, 29, 12, 0, 0}));
    // 29 February is day 60 of 2024, a year of 366 days, so 60 + 307 = 367 lands on day 1 of 2025.
    clock.Advance(std::chrono::hours{24 * 307});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2025, 1, 1, 12, 0, 0}));
}

TEST(DeviceClockTest, SteppingClockRefusesMomentsThatAreNotOnTheCalendar) {
    EXPECT_THROW(SteppingDeviceClock({2023, 2, 29, 0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(SteppingDeviceClock({2023, 13, 1, 0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(SteppingDeviceClock({2023, 1, 1, 24, 0, 0}), std::invalid_argument);
    SteppingDeviceClock clock({2023, 1, 1, 0, 0, 0});
    EXPECT_THROW(clock.Set({2023, 4, 31, 0, 0, 0}), std::invalid_argument);
}

TEST(DeviceClockTest, SystemClockReadsAPlausibleLocalMoment) {
    const LocalDateTime now = SystemDeviceClock().Now();
    EXPECT_GE(now.year, 2024);
    // The stepping clock's constructor throws for a moment not on the calendar, so it serves here
    // as the validity check.
    EXPECT_NO_THROW(SteppingDeviceClock{now});
}

}  // namespace
}  // namespace pelmora
