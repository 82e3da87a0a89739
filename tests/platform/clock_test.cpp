// The tick clock counts milliseconds and sleeping waits at least as long as asked.
#include "platform/clock.h"

#include <gtest/gtest.h>

TEST(Clock, SleepAdvancesTheTickCountByMilliseconds) {
    const int64_t start = TickCountMs();
    SleepMs(30);
    const int64_t slept = TickCountMs() - start;
    EXPECT_GE(slept, 30);
    EXPECT_LT(slept, 5000) << "ticks are milliseconds, not a finer unit";

    const int64_t before = TickCountMs();
    SleepMs(0);
    SleepMs(-5);
    EXPECT_LT(TickCountMs() - before, 1000) << "no wait for a zero or negative time";
}
