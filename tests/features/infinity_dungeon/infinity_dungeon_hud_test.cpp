// The infinity dungeon's heads-up display: the stage number's digits, the total and stage times
// and the regeneration countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/object_pool_port_fake.h"
#include "../../support/sized_sprite.h"
#include "../features_test_fixture.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "objects/my_player_object.h"

namespace vaelmoor {
namespace {

// Checks the display by its recorded draw calls instead of by pixels. Sprites made by Frames log
// their draws into calls_, and Of reduces that log to one sprite's frames and positions. The digit
// sprites have ten frames, so a frame number is the digit shown. The display is a shared object: a
// case sets its fields, calls a draw method and compares the log.
struct HudDrawn {
  int frame = -1;
  int x = 0, y = 0;
  bool operator==(const HudDrawn&) const = default;
};

class InfinityDungeonHudTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ResetInfDunDisplay();
    InfinityDungeon1PUI& d = InfDunDisplay();
    d.mainPanelSprite = Frames(1);
    d.number2Sprite = Frames(10);
    d.number5Sprite = Frames(10);
    d.regenCaptionSprite = Frames(1);
    // The width of 200 puts the panel's left edge at w_ - 200, from which the stage time test
    // counts. No log is passed, so the panel's own picture is not recorded.
    d.stageTimeSprite = test::FramesOfSize({{200, 30}});
    d.number4Sprite = Frames(10);
    w_ = GetScreenWidth();
  }
  void TearDown() override {
    // The display outlives the fixture while its sprites write into calls_, so it is reset before
    // that member goes.
    ResetInfDunDisplay();
    FeaturesTest::TearDown();
  }
  std::unique_ptr<jSprite> Frames(int count) {
    return test::FramesOfSize(std::vector<std::pair<int, int>>(static_cast<size_t>(count), {8, 8}),
                              &calls_);
  }
  std::vector<HudDrawn> Of(const jSprite& sprite) const {
    std::vector<HudDrawn> out;
    for (const test::ImageDrawCall& call : calls_) {
      const int frame = test::FrameOfCall(sprite, call);
      // A negative frame marks a call of another sprite. The order of the calls is kept, so
      // comparing lists also checks the drawing order.
      if (frame >= 0) out.push_back({frame, call.x, call.y});
    }
    return out;
  }
  std::vector<test::ImageDrawCall> calls_;
  int32_t w_ = 0;
};

TEST_F(InfinityDungeonHudTest, TotalTimeTakesTheHoursModuloSixty) {
  // 3725 = 1 * 3600 + 2 * 60 + 5. The next value, 216000, is exactly 60 hours, which wraps to 00.
  EXPECT_EQ(InfinityDungeon1PUI::TotalTimeText(3725), u"01:02:05");
  EXPECT_EQ(InfinityDungeon1PUI::TotalTimeText(216000), u"00:00:00");
  EXPECT_EQ(InfinityDungeon1PUI::TotalTimeText(59), u"00:00:59");
}

TEST_F(InfinityDungeonHudTest, StageNumberDrawsItsPlacesWithTheNarrowOne) {
  InfinityDungeon1PUI& d = InfDunDisplay();
  const int32_t m = w_ / 2;
  struct Case {
    int32_t stage;
    std::vector<HudDrawn> digits;
  };
  // Positions count from the middle of the screen, and a 1 sits further right than other digits:
  // in the hundreds at -67 instead of -75, in the tens at -47 instead of -52, in the ones at -28
  // instead of -30. Leading zeros are not drawn, and 1000 gives no digits at all.
  const Case cases[] = {
      {7, {{7, m - 30, 30}}},
      {10, {{1, m - 47, 30}, {0, m - 30, 30}}},
      {100, {{1, m - 67, 30}, {0, m - 52, 30}, {0, m - 30, 30}}},
      {251, {{2, m - 75, 30}, {5, m - 52, 30}, {1, m - 28, 30}}},
      {1000, {}},
  };
  for (const Case& c : cases) {
    calls_.clear();
    d.stageNumber = c.stage;
    d.DrawMainPanel();
    EXPECT_EQ(Of(*d.number2Sprite), c.digits) << c.stage;
  }
}

TEST_F(InfinityDungeonHudTest, RegenerationCountdownShowsWholeSecondsWhileTheCharacterIsDown) {
  InfinityDungeon1PUI& d = InfDunDisplay();
  test::ObjectPoolPortFake pools;
  pools.has_my_player = true;
  jObject_MyPlayer* own = &pools.my_player;
  own->m_dead = 1;
  struct Case {
    int32_t ticks, frame;
  };
  // Forty ticks make a second and the rest is cut off: 399 / 40 gives 9, and 39 gives 0. The digit
  // is still drawn at 0.
  for (const Case& c : {Case{399, 9}, Case{40, 1}, Case{39, 0}, Case{0, 0}}) {
    calls_.clear();
    d.regenTicks = c.ticks;
    d.DrawMainPanel();
    const std::vector<HudDrawn> shown = Of(*d.number5Sprite);
    ASSERT_EQ(shown.size(), 1u) << c.ticks;
    EXPECT_EQ(shown[0].frame, c.frame) << c.ticks;
  }
  calls_.clear();
  own->m_dead = 0;
  d.DrawMainPanel();
  EXPECT_TRUE(Of(*d.number5Sprite).empty());
}

TEST_F(InfinityDungeonHudTest, StageTimePanelShowsMinutesAndSecondsAndTheCashMark) {
  InfinityDungeon1PUI& d = InfDunDisplay();
  d.cashMarkSprite = Frames(1);
  d.stageSeconds = 65;
  d.cashUsed = 1;
  d.DrawStageTimePanel();
  const int32_t x0 = w_ - 200;
  // 65 seconds are 1 minute and 5 seconds, shown as 01 and 05. Digits within a pair are 12 apart.
  const std::vector<HudDrawn> digits = {
      {0, x0 + 85, 8}, {1, x0 + 97, 8}, {0, x0 + 152, 8}, {5, x0 + 164, 8}};
  EXPECT_EQ(Of(*d.number4Sprite), digits);
  EXPECT_EQ(Of(*d.cashMarkSprite), (std::vector<HudDrawn>{{0, x0, 35}}));
  // Without its digits the panel draws nothing.
  calls_.clear();
  d.number4Sprite.reset();
  d.DrawStageTimePanel();
  EXPECT_TRUE(Of(*d.cashMarkSprite).empty());
}

TEST_F(InfinityDungeonHudTest, StateStartsItsAnimationAndTheTitleWaitsForTheDungeonMaps) {
  InfinityDungeon1PUI& d = InfDunDisplay();
  d.titleLogo = std::make_unique<jObject>();
  d.successAnim = std::make_unique<jObject>();
  d.SetState(1);
  EXPECT_EQ(d.titleLogo->inUse, 1);
  EXPECT_EQ(d.titleLogo->active, 1);
  EXPECT_EQ(d.successAnim->inUse, 0);
  // The position serves as a marker: it must still be 3 after a draw call that declines to act.
  d.titleLogo->SetPos(3, 3);
  d.DrawTitleLogo();  // theme 1: not a dungeon map
  EXPECT_EQ(d.titleLogo->GetX(), 3);
  d.SetState(5);
  EXPECT_EQ(d.successAnim->inUse, 1);
  // The missing animation does not stop the change of state itself.
  d.SetState(6);  // no fail animation: nothing
  EXPECT_EQ(d.GetState(), 6);
}

}  // namespace
}  // namespace vaelmoor
