// The level screens' waits on the calendar clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/clockwait.h"
#include "support/fakeclock.h"

namespace {

// A clock set back (a time server's correction, a change of the system time) must not freeze a
// level screen for as long as it stepped back: the wait counts on from the new time.
TEST(ClockWait, AClockSteppingBackCountsOnFromTheNewTime) {
    for (const std::int64_t nBack : {1, 3600, 86400}) {
        FakeClock clock;
        CClockWait wait(2);
        clock.Advance(-nBack);
        EXPECT_FALSE(wait.IsOver()) << nBack;
        clock.Advance(1);
        EXPECT_FALSE(wait.IsOver()) << nBack;
        clock.Advance(1);
        EXPECT_TRUE(wait.IsOver()) << "stepped back " << nBack << " s";
    }
}

}  // namespace
