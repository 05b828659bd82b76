/*
 * Checks that startup marks keep their order, time and heap size, and that marks beyond the fixed
 * slots are ignored. The marks are process-wide state, so the fixture clears them before and after
 * each test.
 */
#include "core/startup_timeline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace vaelmoor {
namespace {

class StartupTimelineTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetStartupTimeline(); }
  void TearDown() override { ResetStartupTimeline(); }
};

TEST_F(StartupTimelineTest, MarksKeepTheirOrderTimeAndTheHeapHeldAtEach) {
  MarkStartupStep("first");
  // 4 MB held across the second mark, written so that it is really in use.
  auto held = std::make_unique<char[]>(4u << 20);
  std::memset(held.get(), 1, 4u << 20);
  MarkStartupStep("second");
  const std::vector<StartupMark> marks = StartupMarks();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(std::string(marks[0].step), "first");
  EXPECT_EQ(std::string(marks[1].step), "second");
  // Equal times are allowed, since two marks can fall within one clock tick.
  EXPECT_GE(marks[1].seconds, marks[0].seconds);
  EXPECT_GE(marks[1].heap_bytes, marks[0].heap_bytes + (4u << 20));
  ResetStartupTimeline();
  EXPECT_TRUE(StartupMarks().empty());
}

TEST_F(StartupTimelineTest, MarksPastTheLastSlotAreDropped) {
  for (int i = 0; i < 200; ++i) MarkStartupStep("step");
  const std::vector<StartupMark> marks = StartupMarks();
  EXPECT_EQ(marks.size(), 64u);
  // A store that wrapped or overwrote its last slot would show "late" as the final step.
  MarkStartupStep("late");
  EXPECT_EQ(std::string(StartupMarks().back().step), "step");
}

}  // namespace
}  // namespace vaelmoor
