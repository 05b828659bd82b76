/*
 * Checks the clock functions against the real time and against a settable test clock. SetTestClock
 * fixes the tick, the local time and optionally the Unix time; AdvanceTestClock then moves them
 * together with the performance counter until ClearTestClock returns to the real ones.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vaelmoor {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  // The test clock is shared by the whole process and would otherwise leak into later tests.
  void TearDown() override { ClearTestClock(); }
};

TEST_F(ClockTest, RealClocksMoveForward) {
  const uint32_t t0 = TickCount();
  const double p0 = PerformanceSeconds();
  SleepMs(20);
  const uint32_t elapsed = TickCount() - t0;
  // One millisecond under the sleep allows for coarse ticks; the wide upper limit allows for a
  // busy machine.
  EXPECT_GE(elapsed, 19u);
  EXPECT_LT(elapsed, 5000u);
  EXPECT_GE(PerformanceSeconds() - p0, 0.019);
  const LocalTime now = GetLocalTime();
  EXPECT_GE(now.year, 2020);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.weekday >= 0 && now.weekday <= 6);
  EXPECT_GT(UnixTimeNow(), 1600000000);
}

TEST_F(ClockTest, TestClockWrapsTheTickAndKeepsUnsignedDifferences) {
  SetTestClock(0xFFFFFF00u, LocalTime{});
  const uint32_t before = TickCount();
  EXPECT_EQ(before, 0xFFFFFF00u);
  // 0xFFFFFF00 + 0x200 passes 32 bits and leaves 0x100, yet the unsigned difference is still
  // 0x200.
  AdvanceTestClock(0x200);
  EXPECT_EQ(TickCount(), 0x100u);
  EXPECT_EQ(TickCount() - before, 0x200u);
  EXPECT_TRUE(TestClockActive());
  ClearTestClock();
  EXPECT_FALSE(TestClockActive());
}

TEST_F(ClockTest, TestClockMovesAllClocksTogether) {
  // Sunday 2023-12-31 23:59:59.500
  SetTestClock(1000, LocalTime{2023, 12, 31, 23, 59, 59, 500, 0}, 1704067199);
  const double p0 = PerformanceSeconds();
  AdvanceTestClock(600);
  EXPECT_EQ(TickCount(), 1600u);
  EXPECT_DOUBLE_EQ(PerformanceSeconds() - p0, 0.6);
  const LocalTime t = GetLocalTime();
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.millisecond, 100);
  EXPECT_EQ(t.weekday, 1);  // Monday
  // Only 600 ms have passed since the clock was set, so no whole Unix second is added, though
  // local time has crossed midnight.
  EXPECT_EQ(UnixTimeNow(), 1704067199);
  // The days total 5,097,600,000 ms, more than the 32-bit tick can hold; date and Unix time must
  // not wrap with it.
  for (int day = 0; day < 59; ++day) AdvanceTestClock(86400000u);  // to 29 February 2024
  AdvanceTestClock(400);
  const LocalTime leap = GetLocalTime();
  EXPECT_EQ(leap.month, 2);
  EXPECT_EQ(leap.day, 29);
  EXPECT_EQ(leap.weekday, 4);  // Thursday
  EXPECT_EQ(UnixTimeNow(), 1704067199 + 59 * 86400 + 1);
}

TEST_F(ClockTest, LocalTimeFromUnixUsesTheTimeZone) {
  setenv("TZ", "UTC", 1);
  // The C library takes over a changed TZ through tzset.
  tzset();
  const LocalTime t = LocalTimeFromUnix(86400 * 365 + 3600 * 23 + 1800);  // 1971-01-01 23:30
  EXPECT_EQ(t.year, 1971);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.minute, 30);
  EXPECT_EQ(t.weekday, 5);  // Friday
  setenv("TZ", "Asia/Seoul", 1);
  tzset();
  EXPECT_EQ(LocalTimeFromUnix(0).hour, 9);
}

}  // namespace
}  // namespace vaelmoor
