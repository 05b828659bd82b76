/*
 * Checks what the battle match puts on screen by giving it sprites whose frames log their draw
 * calls, then comparing the log with expected pictures, frames and positions. The fixture fills
 * the match's sprite slots before each test. A test sets timers and result fields in the shared
 * Duel state, calls a draw method and reads the log back through Draws(). The log grows until
 * cleared, so tests with several steps empty it in between. The last two tests leave the drawing:
 * one loads sprites with pictures missing, the other checks which players a starting fight
 * changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/screen_size.h"
#include "features/minigame/battlematch/battle_match.h"
#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "support/test_text_renderer.h"

namespace vaelmoor {
namespace {

using test::FrameOfCall;
using test::FramesOfSize;
using test::ImageDrawCall;

// The match's pictures as one-pixel frames whose draws are recorded in order.
class BattleMatchDrawingTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // Ten frames give the number sprites one for each digit, 0 to 9.
    const std::vector<std::pair<int, int>> ten(10, {1, 1});
    for (auto [slot, name] : Slots()) {
      *slot = FramesOfSize(ten, &calls_);
      names_.push_back({slot->get(), name});
    }
  }
  // Hands out the addresses of the match's own pointers, so SetUp can place a sprite in each slot
  // while the match keeps ownership.
  std::vector<std::pair<std::unique_ptr<jSprite>*, std::string>> Slots() {
    BattleMatch& m = M();
    return {{&m.matchSprite, "match"}, {&m.resultSprite, "result"}, {&m.passSprite, "pass"},
            {&m.stateSprite, "state"}, {&m.startSprite, "start"},   {&m.number1Sprite, "n1"},
            {&m.number2Sprite, "n2"},  {&m.titleSprite, "title"}};
  }
  static BattleMatch& M() { return GetBattleMatch(); }
  // (sprite, frame, x, y) of every recorded draw, in order.
  std::vector<std::tuple<std::string, int, int32_t, int32_t>> Draws() const {
    std::vector<std::tuple<std::string, int, int32_t, int32_t>> out;
    // A call is matched to its sprite by asking each sprite in turn for the frame it came from. A
    // call that belongs to none of them is left out, so calls_ can be longer than this list.
    for (const ImageDrawCall& c : calls_)
      for (const auto& [sprite, name] : names_)
        if (int f = FrameOfCall(*sprite, c); f >= 0) out.emplace_back(name, f, c.x, c.y);
    return out;
  }
  using Draw = std::tuple<std::string, int, int32_t, int32_t>;

  std::vector<ImageDrawCall> calls_;
  // Non-owning pointers, valid only while the sprites placed by SetUp stay in their slots.
  std::vector<std::pair<const jSprite*, std::string>> names_;
};

TEST_F(BattleMatchDrawingTest, NumbersDrawOneToThreeDigitsAroundX) {
  struct Case {
    int32_t style, number;
    std::vector<Draw> want;
  };
  const std::string n1 = "n1", n2 = "n2";
  // Digits are centred on x, 40 apart in style 0 and 30 apart in style 1. For 12 in style 0 that
  // gives 500 - 20 and 500 + 20; for 105 the middle digit sits on 500 itself.
  const Case cases[] = {
      {0, 5, {{n1, 5, 500, 40}}},
      {0, 0, {{n1, 0, 500, 40}}},
      {0, 12, {{n1, 1, 480, 40}, {n1, 2, 520, 40}}},
      {0, 105, {{n1, 1, 460, 40}, {n1, 0, 500, 40}, {n1, 5, 540, 40}}},
      {1, 12, {{n2, 1, 485, 40}, {n2, 2, 515, 40}}},
      {1, 105, {{n2, 1, 470, 40}, {n2, 0, 500, 40}, {n2, 5, 530, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    calls_.clear();
    M().DrawNumber(c.style, 500, 40, c.number, 128, 1.0f);
    EXPECT_EQ(Draws(), c.want);
  }
  calls_.clear();
  M().DrawNumber(0, 500, 40, 7, 128, 1.0f);
  ASSERT_EQ(calls_.size(), 1u);
  // The opacity 128 becomes the top byte, 0x80, over plain white.
  EXPECT_EQ(calls_[0].colour, 0x80FFFFFFu);
}

TEST_F(BattleMatchDrawingTest, ASixtySecondCountdownShowsFiveToOneThenTheFightThenTheClock) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  // Time is counted down at 40 frames a second, so 2400 is 60 seconds. A count of 58 * 40 + 25 has
  // 58 whole seconds left and falls in the 59th.
  const int32_t band = h / 2 - 200;
  // Second 59 (the first of the five), late in it: the band, the word and the number 5.
  M().DrawCountdown(58 * 40 + 25, 2400);
  EXPECT_EQ(Draws(), (std::vector<Draw>{{"title", 0, w / 2, band},
                                        {"state", 4, w / 2, band},
                                        {"n1", 5, w / 2, h / 2 - 100}}));
  // Black at opacity 160 (0xA0).
  EXPECT_EQ(calls_[0].colour, 0xA0000000u);

  // Second 54, its first frame: the fight picture and a grown 0.
  calls_.clear();
  M().DrawCountdown(2159, 2400);
  const auto fight = Draws();
  ASSERT_EQ(fight.size(), 3u);
  // 2159 is 53 * 40 + 39, the first count whose whole seconds drop to 53.
  EXPECT_EQ(fight[1], (Draw{"start", 0, w / 2, band}));
  EXPECT_EQ(std::get<0>(fight[2]), "n1");
  EXPECT_EQ(std::get<1>(fight[2]), 0);
  EXPECT_FLOAT_EQ(calls_[2].scaleX, 1.1f);

  // The halves fly apart late in that second.
  calls_.clear();
  M().DrawCountdown(53 * 40 + 10, 2400);
  // The division comes before the multiplication, so its rounding is part of the expected
  // position. With a width of 1024, 512 / 5 is 102 and d is -510, which puts the halves at x 2 and
  // 1022.
  const int32_t d = (w / 2) / 5 * (10 - 15);
  const auto apart = Draws();
  ASSERT_GE(apart.size(), 3u);
  EXPECT_EQ(apart[1], (Draw{"start", 3, w / 2 + d, h / 2 - 224}));
  EXPECT_EQ(apart[2], (Draw{"start", 4, w / 2 - d, h / 2 - 175}));

  // Second 53: only the seconds left at the top.
  calls_.clear();
  M().DrawCountdown(52 * 40 + 5, 2400);
  EXPECT_EQ(Draws(), (std::vector<Draw>{{"n2", 5, w / 2 - 15, 25}, {"n2", 3, w / 2 + 15, 25}}));

  // Second 60: the band fades in and the word comes down.
  calls_.clear();
  M().DrawCountdown(59 * 40 + 30, 2400);
  const auto opening = Draws();
  ASSERT_EQ(opening.size(), 2u);
  // 30 frames are left of this second, so 10 have passed: 10 * 160 / 40 is 40, a quarter of the
  // full opacity.
  EXPECT_EQ(calls_[0].colour, static_cast<uint32_t>(10 * 160 / 40) << 24);
  EXPECT_EQ(opening[1], (Draw{"state", 4, w / 2, band - h * 10 / 40}));
}

TEST_F(BattleMatchDrawingTest, AShortResultShowsOnlyItsWordWhileItsTimerRuns) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  Duel.resultKind = 2;
  Duel.ShortResultTimer = 0;
  // This count would show the opening band and number if no result were set. With resultKind 2 and
  // its timer at zero, nothing is drawn.
  M().DrawCountdown(58 * 40, 2400);
  EXPECT_TRUE(calls_.empty());
  Duel.ShortResultTimer = 100;
  M().DrawCountdown(58 * 40, 2400);
  EXPECT_EQ(Draws(), (std::vector<Draw>{{"title", 0, w / 2, h / 2 - 150},
                                        {"state", 3, w / 2, h / 2 - 150}}));
}

TEST_F(BattleMatchDrawingTest, TheOverlayShowsWhatItsTimersHold) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  // The match, pass and result pictures are placed from the layout offset, while the title and
  // state pictures are centred on the screen.
  const int32_t ox = GetLayoutOffsetX();
  M().DrawOverlay();
  EXPECT_TRUE(calls_.empty());

  Duel.AnnounceTimer = 10;
  Duel.PassTimer = 10;
  M().DrawOverlay();
  EXPECT_EQ(Draws(), (std::vector<Draw>{{"match", 0, ox + 180, 205}, {"pass", 0, ox + 180, 200}}));

  calls_.clear();
  Duel.AnnounceTimer = Duel.PassTimer = 0;
  Duel.ResultTimer = 10;
  Duel.resultKind = 4;
  M().DrawOverlay();
  EXPECT_EQ(Draws(), (std::vector<Draw>{{"result", 0, ox + 180, 200},
                                        {"title", 0, w / 2, h / 2 - 250},
                                        {"state", 3, w / 2, h / 2 - 250}}));
  EXPECT_EQ(calls_[0].colour, 0xA0FFFFFFu);
}

// Each of the overlay's text blocks leaves the default font selected for what is drawn after it,
// whatever font was selected before.
TEST_F(BattleMatchDrawingTest, TheOverlaysTextsLeaveTheDefaultFontSelected) {
  test::StringTableFixture texts({}, {{1015556, "Rank"}, {1015568, "pts"}, {1065012, "Wait"}});
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  // Remembered before another font is selected, as the font each block must restore.
  jFont* standard = renderer->CurrentFont();
  test::WriteTestFont("other.fnt");
  struct Case {
    const char* what;
    int32_t* timer;
    int32_t theme;
  };
  // The notice block is tried under theme 102, the other two under theme 1.
  const Case cases[] = {{"announcement", &Duel.AnnounceTimer, 1},
                        {"result", &Duel.ResultTimer, 1},
                        {"notice", &Duel.NoticeTimer, 102}};
  for (const Case& c : cases) {
    // Clearing all three timers first means only the block under test is active.
    Duel.AnnounceTimer = Duel.ResultTimer = Duel.NoticeTimer = 0;
    *c.timer = 10;
    GetStageState().CurrentTheme = c.theme;
    ASSERT_TRUE(renderer->SelectFont("other.fnt"));
    ASSERT_NE(renderer->CurrentFont(), standard);
    device.quads.clear();
    M().DrawOverlay();
    // Proves that the block really put out text.
    EXPECT_FALSE(device.quads.empty()) << c.what;
    EXPECT_EQ(renderer->CurrentFont(), standard) << c.what;
  }
  // Cleared before the local renderer is destroyed at the end of the test.
  GetGuiServices().textRenderer = nullptr;
}

TEST_F(BattleMatchDrawingTest, LoadingFailsWhenAPictureIsMissingAndLeavesItOut) {
  EXPECT_FALSE(M().LoadSprites());
  // The slots held sprites from SetUp, so a failed load empties them rather than keeping the old
  // pictures. From here names_ no longer points at live sprites, which is why the test looks at
  // calls_ directly.
  EXPECT_EQ(M().matchSprite, nullptr);
  EXPECT_EQ(M().number2Sprite, nullptr);
  // The particles are created even though the load reports failure.
  EXPECT_NE(M().particles, nullptr);
  calls_.clear();
  Duel.AnnounceTimer = 10;
  M().DrawOverlay();  // nothing to draw, no fault
  M().DrawCountdown(2159, 2400);
  EXPECT_TRUE(calls_.empty());
  M().ReleaseSprites();
  EXPECT_EQ(M().particles, nullptr);
}

TEST_F(BattleMatchDrawingTest, TheFightMakesBothDuellistsHittable) {
  jObject_MyPlayer own;
  jObject_Player& opponent = g_pProject->players[3];
  jObject_Player& bystander = g_pProject->players[4];
  opponent.inUse = bystander.inUse = 1;
  opponent.serverId = 77;
  bystander.serverId = 78;
  opponent.m_untargetable = 1;
  Duel.BattleMatchPlayerA = kOwnId;
  Duel.BattleMatchPlayerB = 77;

  M().BeginFight();  // no local player yet: nothing
  EXPECT_EQ(M().PvpFightOn, 0);
  EXPECT_EQ(opponent.m_pvpFlag, 0);

  stage_->LocalPlayer = &own;
  // With both of these set to 1, the start leaves four notice lines, counted from an emptied list.
  AccountLevel = 1;
  stage_->WindowsData().GmDisplaySwitch = 1;
  MainNoticeLines.count = 0;
  M().BeginFight();
  EXPECT_EQ(M().PvpFightOn, 1);
  EXPECT_EQ(M().PvpRulesOn, 1);
  EXPECT_EQ(own.m_pvpBusy, 1);
  EXPECT_EQ(opponent.m_pvpFlag, 1);
  EXPECT_EQ(opponent.m_untargetable, 0);
  EXPECT_EQ(bystander.m_pvpFlag, 0);
  EXPECT_EQ(MainNoticeLines.count, 4);
  // The stage holds a plain pointer to a local object, so it must be cleared before the test
  // returns.
  stage_->LocalPlayer = nullptr;
  AccountLevel = 0;

  // Watching another pair's fight: the own side's rules stay off.
  M() = BattleMatch{};
  stage_->LocalPlayer = &own;
  // Neither duellist is now the local player, though 77 still names the opponent. The match and
  // m_pvpBusy were put back to their starting values, so flags from the first start cannot affect
  // the checks.
  Duel.BattleMatchPlayerA = 12;
  own.m_pvpBusy = 0;
  M().BeginFight();
  EXPECT_EQ(M().PvpRulesOn, 0);
  EXPECT_EQ(own.m_pvpBusy, 0);
  EXPECT_EQ(M().PvpFightOn, 1);
  stage_->LocalPlayer = nullptr;
}

}  // namespace
}  // namespace vaelmoor
