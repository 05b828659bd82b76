#include "stage/boss_gauge.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "gui/gui_services.h"
#include "support/sized_sprite.h"

namespace vaelmoor::raid {
namespace {

using test::FrameOfCall;
using test::FramesOfSize;
using test::ImageDrawCall;

// A gauge over a ten-frame sprite whose bars are 100 x 12, with a plain fill sprite; every draw
// of either is recorded.
class RaidBossGaugeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gauge_.Init();
    std::vector<std::pair<int, int>> frames(10, {100, 12});
    frames[0] = {200, 30};
    gauge_.sprite = FramesOfSize(frames, &calls_);
    gauge_.frameWidth = 100;
    gauge_.frameHeight = 12;
    plain_ = FramesOfSize({{1, 1}}, &calls_);
    previousFill_ = GetGuiServices().fillSprite;
    GetGuiServices().fillSprite = plain_.get();
  }
  void TearDown() override { GetGuiServices().fillSprite = previousFill_; }

  // A full gauge of `max` in eight segments, at rest.
  void Full(int32_t max) {
    gauge_.SetMax(max, 8);
    gauge_.SetFilling(false);
  }
  // The recorded draws of one frame of the gauge sprite.
  std::vector<ImageDrawCall> DrawsOf(int32_t frame) const {
    std::vector<ImageDrawCall> out;
    for (const ImageDrawCall& c : calls_)
      if (FrameOfCall(*gauge_.sprite, c) == frame) out.push_back(c);
    return out;
  }
  std::vector<ImageDrawCall> PlainDraws() const {
    std::vector<ImageDrawCall> out;
    for (const ImageDrawCall& c : calls_)
      if (FrameOfCall(*plain_, c) == 0) out.push_back(c);
    return out;
  }

  BossGauge gauge_;
  std::vector<ImageDrawCall> calls_;
  std::unique_ptr<jSprite> plain_;
  jSprite* previousFill_ = nullptr;
};

// 8000 in 8 segments, damage of 500: one pixel of bar (10) a frame with the trail at 7.5; the bar
// arrives on update 50 with the shake at 10; then 7 whole segments, a 50-pixel bar, the trail's
// pale bar and one flash over the bar, after which the shake is over.
TEST_F(RaidBossGaugeTest, DamageRunsDownAPixelAFrameAndFlashesOnArrival) {
  Full(8000);
  gauge_.AddValue(-500);
  EXPECT_FLOAT_EQ(gauge_.shownStep, -10.0f);
  EXPECT_FLOAT_EQ(gauge_.trailStep, -7.5f);
  EXPECT_EQ(gauge_.shakeTicks, 0);
  for (int i = 0; i < 49; ++i) gauge_.Update();
  EXPECT_FLOAT_EQ(gauge_.shownValue, 7510.0f);
  gauge_.Update();
  EXPECT_FLOAT_EQ(gauge_.shownValue, 7500.0f);
  EXPECT_EQ(gauge_.shakeTicks, 10);
  EXPECT_FLOAT_EQ(gauge_.trailValue, 8000.0f - 50 * 7.5f);

  gauge_.Draw(100, 50);
  ASSERT_EQ(DrawsOf(0).size(), 1u);
  EXPECT_EQ(DrawsOf(0)[0].x, 100);  // at rest after the shake: no offset
  EXPECT_EQ(DrawsOf(0)[0].y, 50);
  ASSERT_EQ(DrawsOf(7).size(), 1u);
  EXPECT_EQ(DrawsOf(7)[0].x, 110);
  EXPECT_EQ(DrawsOf(7)[0].y, 58);
  const std::vector<ImageDrawCall> bars = DrawsOf(8);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].colour, 0x7DFFFFFFu);  // the trail at 7625: 62 pixels
  EXPECT_EQ(bars[0].right, 62);
  EXPECT_EQ(bars[1].colour, 0xFFFFFFFFu);
  EXPECT_EQ(bars[1].right, 50);
  EXPECT_EQ(bars[1].bottom, 12);
  ASSERT_EQ(PlainDraws().size(), 1u);
  EXPECT_EQ(PlainDraws()[0].right, 50);
  EXPECT_EQ(PlainDraws()[0].colour, 0xAAFFFFFFu);
  EXPECT_EQ(gauge_.shakeTicks, 0);
  EXPECT_TRUE(DrawsOf(9).empty());

  // After the flash the gauge rests 3 right of and 3 above its place.
  calls_.clear();
  gauge_.Draw(100, 50);
  EXPECT_EQ(DrawsOf(0)[0].x, 103);
  EXPECT_EQ(DrawsOf(0)[0].y, 47);
  EXPECT_TRUE(PlainDraws().empty());
}

// A heal runs at 1/40 of its gap a frame, never slower than a pixel; the trail follows at 1/30.
TEST_F(RaidBossGaugeTest, HealsRunAFortiethOfTheGapButAtLeastAPixel) {
  struct Case {
    int32_t damage, heal;
    float shownStep, trailStep;
  };
  const Case cases[] = {
      {-4000, 4000, 100.0f, 4000.0f / 30.0f},
      {-200, 200, 10.0f, 7.5f},  // 200 / 40 = 5 is below the pixel's 10
  };
  for (const Case& c : cases) {
    Full(8000);
    gauge_.AddValue(c.damage);
    while (gauge_.shownValue != gauge_.targetValue || gauge_.trailValue != gauge_.targetValue)
      gauge_.Update();
    gauge_.AddValue(c.heal);
    EXPECT_FLOAT_EQ(gauge_.shownStep, c.shownStep) << c.heal;
    EXPECT_FLOAT_EQ(gauge_.trailStep, c.trailStep) << c.heal;
    for (int i = 0; i < 400 && gauge_.shownValue != 8000.0f; ++i) gauge_.Update();
    EXPECT_FLOAT_EQ(gauge_.shownValue, 8000.0f) << c.heal;
  }
}

// A change that leaves the target where the bar is changes nothing, not even the shake.
TEST_F(RaidBossGaugeTest, AChangeToTheShownValueKeepsTheShake) {
  Full(8000);
  gauge_.shakeTicks = 6;
  gauge_.AddValue(0);
  EXPECT_EQ(gauge_.shakeTicks, 6);
  EXPECT_FLOAT_EQ(gauge_.shownStep, 0.0f);
}

// The fill-in: the fade rises by 7 to 255, then the bar fills a twentieth of a segment a frame
// until it passes the maximum; the first hit during it jumps to full before the damage.
TEST_F(RaidBossGaugeTest, TheFillInFadesThenFillsAndAHitEndsIt) {
  gauge_.SetMax(8000, 8);
  gauge_.SetFilling(true);
  for (int i = 0; i < 36; ++i) gauge_.Update();
  EXPECT_EQ(gauge_.fadeAlpha, 252);
  EXPECT_FLOAT_EQ(gauge_.shownValue, 0.0f);
  gauge_.Update();
  EXPECT_EQ(gauge_.fadeAlpha, 255);
  EXPECT_FLOAT_EQ(gauge_.shownValue, 50.0f);
  int frames = 1;
  while (gauge_.filling != 0 && frames < 1000) {
    gauge_.Update();
    ++frames;
  }
  EXPECT_EQ(frames, 161);  // 8050 is the first value above 8000
  EXPECT_FLOAT_EQ(gauge_.shownValue, 8000.0f);
  EXPECT_FLOAT_EQ(gauge_.trailValue, 8000.0f);

  gauge_.SetFilling(true);
  gauge_.AddValue(-1000);
  EXPECT_EQ(gauge_.filling, 0);
  EXPECT_FLOAT_EQ(gauge_.shownValue, 8000.0f);
  EXPECT_FLOAT_EQ(gauge_.targetValue, 7000.0f);
}

// While filling the frame takes the fade's alpha in all four bytes.
TEST_F(RaidBossGaugeTest, TheFrameFadesInWhileFilling) {
  gauge_.SetMax(8000, 8);
  gauge_.SetFilling(true);
  for (int i = 0; i < 10; ++i) gauge_.Update();
  gauge_.Draw(0, 0);
  ASSERT_EQ(DrawsOf(0).size(), 1u);
  EXPECT_EQ(DrawsOf(0)[0].colour, 0x46464646u);
}

// The shake offsets by frames since the change.
TEST_F(RaidBossGaugeTest, TheGaugeShakesByItsTicks) {
  struct Case {
    int32_t ticks, dx, dy;
  };
  const Case cases[] = {{0, 3, -3}, {1, 3, -3}, {2, -3, -3}, {5, -3, -3},
                        {6, 3, -3}, {8, 3, -3}, {9, 0, 0},   {12, 0, 0}};
  Full(8000);
  for (const Case& c : cases) {
    calls_.clear();
    gauge_.shakeTicks = c.ticks;
    gauge_.Draw(100, 50);
    ASSERT_FALSE(DrawsOf(0).empty());
    EXPECT_EQ(DrawsOf(0)[0].x, 100 + c.dx) << c.ticks;
    EXPECT_EQ(DrawsOf(0)[0].y, 50 + c.dy) << c.ticks;
  }
}

// An emptied gauge shows its defeated picture, unless it is the tree boss's.
TEST_F(RaidBossGaugeTest, AnEmptyGaugeShowsTheDefeatedPicture) {
  Full(8000);
  gauge_.AddValue(-8000);
  while (gauge_.shownValue != 0.0f) gauge_.Update();
  gauge_.Draw(0, 0);
  ASSERT_EQ(DrawsOf(9).size(), 1u);
  EXPECT_EQ(DrawsOf(9)[0].colour, 0xFFFFFFFFu);
  EXPECT_TRUE(DrawsOf(1).empty());
  calls_.clear();
  gauge_.drawsDefeated = 0;
  gauge_.Draw(0, 0);
  EXPECT_TRUE(DrawsOf(9).empty());
  EXPECT_EQ(DrawsOf(0).size(), 1u);
}

// Without a sprite, segments or a maximum above 0 nothing is drawn; a fill-in without a
// maximum ends instead of filling for ever.
TEST_F(RaidBossGaugeTest, NoSpriteNoSegmentsOrNoMaximumDrawNothing) {
  Full(8000);
  gauge_.segments = 0;
  gauge_.Draw(0, 0);
  EXPECT_TRUE(calls_.empty());
  for (int32_t max : {0, -50}) {
    gauge_.SetMax(max, 8);
    gauge_.SetFilling(true);
    for (int i = 0; i < 40; ++i) gauge_.Update();
    EXPECT_EQ(gauge_.filling, 0) << max;
    gauge_.AddValue(-10);
    for (int i = 0; i < 5; ++i) gauge_.Update();
    gauge_.Draw(0, 0);
    EXPECT_TRUE(calls_.empty()) << max;
  }
  Full(8000);
  gauge_.Release();
  EXPECT_EQ(gauge_.frameWidth, 1);
  gauge_.Draw(0, 0);
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace vaelmoor::raid
