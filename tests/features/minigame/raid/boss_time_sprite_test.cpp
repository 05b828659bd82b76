#include "features/minigame/raid/boss_time_sprite.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/clock.h"
#include "support/sized_sprite.h"

namespace vaelmoor::raid {
namespace {

using test::FrameOfCall;
using test::ImageDrawCall;

class BossTimeSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTestClock(100000, LocalTime{});
    clock_.enabled = 1;
    // 21 frames of 2 x 2: a centred draw lands one pixel up and left of its place.
    clock_.sprite = test::FramesOfSize(std::vector<std::pair<int, int>>(21, {2, 2}), &calls_);
  }
  void TearDown() override { ClearTestClock(); }

  // (frame, x) of each draw, x back at the centre.
  std::vector<std::pair<int, int>> Drawn() const {
    std::vector<std::pair<int, int>> out;
    for (const ImageDrawCall& c : calls_) out.emplace_back(FrameOfCall(*clock_.sprite, c), c.x + 1);
    return out;
  }

  BossTimeSprite clock_;
  std::vector<ImageDrawCall> calls_;
};

// Tenths, seconds and minutes at their places; a place that changed within the last 200 ms
// shows its highlighted digit (10 up), the tenths their odd steps highlighted.
TEST_F(BossTimeSpriteTest, ThePlacesAndTheirHighlights) {
  struct Case {
    uint32_t leftMs;
    int m10, m1, s10, s1, t;
  };
  const Case cases[] = {
      {60050, 0, 11, 10, 10, 0},
      {599950, 0, 9, 5, 9, 14},
      {61350, 0, 1, 0, 1, 11},
      {600100, 11, 10, 10, 10, 10},
  };
  for (const Case& c : cases) {
    calls_.clear();
    clock_.MarkTime();
    clock_.durationMs = c.leftMs;
    clock_.Draw(400, 38);
    const std::vector<std::pair<int, int>> expected = {
        {c.t, 564}, {20, 539}, {c.s1, 514}, {c.s10, 482}, {20, 457}, {c.m1, 432}, {c.m10, 400}};
    EXPECT_EQ(Drawn(), expected) << c.leftMs;
    for (const ImageDrawCall& call : calls_) EXPECT_EQ(call.y, 37);
  }
  EXPECT_EQ(clock_.lastDrawMs, 100000u);
}

// The time left counts from the last mark.
TEST_F(BossTimeSpriteTest, TheClockCountsFromItsMark) {
  clock_.MarkTime();
  clock_.durationMs = 1800000;
  AdvanceTestClock(1800000 - 60050);
  clock_.Draw(0, 0);
  EXPECT_EQ(Drawn()[5].first, 11);
}

TEST_F(BossTimeSpriteTest, ADisabledClockOrOneWithoutItsSpriteDrawsNothing) {
  clock_.enabled = 0;
  clock_.Draw(0, 0);
  EXPECT_TRUE(calls_.empty());
  clock_.enabled = 1;
  clock_.Release();
  clock_.Draw(0, 0);
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace vaelmoor::raid
