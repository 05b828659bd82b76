#include "platform/present_pacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/platform_settings.h"
#include "platform/platform_state.h"

namespace vaelmoor {
namespace {

// Frames on the test clock: each takes `draw_ms` to draw, waits as the pacer says, then
// presents; a present that waits for the display returns at the display's next refresh.
class PresentPacerTest : public ::testing::Test {
 protected:
  void SetUp() override { SetTestClock(0, LocalTime{}); }
  void TearDown() override { ResetPlatformState(); }

  static uint32_t Now() { return TickCount(); }

  // Runs frames until `until_ms`; returns the times presents returned.
  static std::vector<uint32_t> Run(PresentPacer& pacer, uint32_t until_ms, uint32_t draw_ms,
                                   uint32_t display_ms = 0) {
    std::vector<uint32_t> presents;
    while (Now() < until_ms) {
      AdvanceTestClock(draw_ms);
      AdvanceTestClock(pacer.WaitBeforePresentMs());
      if (display_ms > 0) AdvanceTestClock(display_ms - Now() % display_ms);
      pacer.Presented();
      presents.push_back(Now());
    }
    return presents;
  }
  static size_t Between(const std::vector<uint32_t>& presents, uint32_t from, uint32_t to) {
    size_t n = 0;
    for (uint32_t t : presents) n += t >= from && t < to ? 1 : 0;
    return n;
  }
};

TEST_F(PresentPacerTest, PresentsThatDoNotWaitAreKeptToTheRefreshRate) {
  struct Case {
    int32_t refresh_hz;
    uint32_t draw_ms;
    size_t most;
  };
  // 0: the display does not tell, the default rate applies.
  const Case cases[] = {{0, 1, 60}, {60, 2, 60}, {144, 1, 144}, {60, 12, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refresh_hz);
    SetTestClock(0, LocalTime{});
    PresentPacer pacer(c.refresh_hz);
    const std::vector<uint32_t> presents = Run(pacer, 5000, c.draw_ms);
    EXPECT_TRUE(pacer.pacing());
    // Every full second after the pacing started: the rate, within one present.
    for (uint32_t second = 1000; second < 5000; second += 1000) {
      const size_t n = Between(presents, second, second + 1000);
      EXPECT_LE(n, c.most) << second;
      EXPECT_GE(n + 1, c.most) << second;
    }
  }
  EXPECT_EQ(PresentPacer(0).refresh_hz(), GetPlatformSettings().default_refresh_hz);
}

TEST_F(PresentPacerTest, PresentsThatWaitForTheDisplayAreNeverHeldBack) {
  PresentPacer pacer(60);
  // The display refreshes every 16 ms here; the first presents return at once, as a driver's
  // queue fills, and a frame now and then misses its refresh.
  std::vector<uint32_t> presents = Run(pacer, 20, 1);
  size_t frames = 0;
  while (Now() < 5000) {
    EXPECT_EQ(pacer.WaitBeforePresentMs(), 0u) << Now();
    AdvanceTestClock(++frames % 7 == 0 ? 20 : 1);
    AdvanceTestClock(16 - Now() % 16);
    pacer.Presented();
  }
  EXPECT_FALSE(pacer.pacing());
}

TEST_F(PresentPacerTest, ALongFrameIsNotFollowedByABurst) {
  PresentPacer pacer(60);
  Run(pacer, 1000, 1);
  ASSERT_TRUE(pacer.pacing());
  AdvanceTestClock(300);  // a frame that took long
  pacer.Presented();
  const uint32_t after = Now();
  const std::vector<uint32_t> presents = Run(pacer, after + 100, 1);
  EXPECT_LE(Between(presents, after, after + 100), 7u);
  // No wait is ever longer than one refresh period.
  EXPECT_LE(pacer.WaitBeforePresentMs(), 17u);
}

}  // namespace
}  // namespace vaelmoor
