// The TraGr event's join icon, its timers and counter and its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/channel_change_port_fake.h"
#include "../../support/scene_effect_sprite_port_fake.h"
#include "../../support/sized_sprite.h"
#include "../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "features/events/tragr_event.h"
#include "features/feature_dialog_row_build.h"
#include "features/features_wiring.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/my_player_object.h"
#include "state/my_info_state.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {
namespace {

// One recorded digit draw: the frame of the number sprite and its screen place. Frames 0 to 9 are
// the digits and 10 is the separator between minutes and seconds. The defaulted comparison lets a
// whole list be checked at once, order included.
struct TraGrDrawn {
  int frame = -1;
  int x = 0, y = 0;
  bool operator==(const TraGrDrawn&) const = default;
};

class TraGrDisplayTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    tragr_ = &CreateTraGrEvent();
    ClearRecentSystemMessages();
  }
  // The channel index is global and some tests change it. Resetting the event also has to work
  // when a test has already ended it.
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(0);
    ResetTraGrEvent();
    FeaturesTest::TearDown();
  }
  // Writes the theme and stage straight into the stage state; no map is loaded.
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // Keeps only the draws that came from the number sprite, in draw order. FrameOfCall gives a
  // negative frame for a draw of another sprite.
  std::vector<TraGrDrawn> Digits() const {
    std::vector<TraGrDrawn> out;
    for (const test::ImageDrawCall& call : calls_) {
      const int frame = test::FrameOfCall(*tragr_->NumberSprite, call);
      if (frame >= 0) out.push_back({frame, call.x, call.y});
    }
    return out;
  }

  // Borrowed pointer. ResetTraGrEvent ends the object behind it, so tests that call it set this to
  // null or fetch a new event.
  TraGrEvent* tragr_ = nullptr;
  std::vector<test::ImageDrawCall> calls_;
  test::StringTableFixture texts_{{100035, 1065268, 1010146, 1065265, 1065195, 1010085, 1020007}};
};

TEST_F(TraGrDisplayTest, HoverNeedsTheMouseStrictlyInsideThirtyThreePixels) {
  tragr_->IconX = 700;
  tragr_->IconY = 200;
  struct Case {
    float x, y;
    uint8_t hovered;
  };
  // The icon is at 700, 200. A distance of exactly 33 does not count, to the right (733) or
  // upwards (167), while 32.9 does. The last point is 24 away on both axes: 24² + 24² = 1152 is
  // more than 33² = 1089, so the area is a circle and not a square.
  for (const Case& c : {Case{733.0f, 200.0f, 0}, Case{732.9f, 200.0f, 1}, Case{700.0f, 167.0f, 0},
                        Case{700.0f, 200.0f, 1}, Case{724.0f, 224.0f, 0}}) {
    // 0x0200 is the Windows mouse move message; 0x0202, used further down, is the release of the
    // left button.
    tragr_->OnJoinIconMouse(0x0200, c.x, c.y);
    EXPECT_EQ(tragr_->IconHovered, c.hovered) << c.x << " " << c.y;
  }
}

TEST_F(TraGrDisplayTest, FieldBoardShowsTheTimeAndTheCounterWithoutLeadingZeros) {
  // Eleven frames of 10 by 10, recorded into calls_. The board's own sprite is made without a
  // recorder, so it adds nothing to the list.
  tragr_->NumberSprite =
      test::FramesOfSize(std::vector<std::pair<int, int>>(11, {10, 10}), &calls_);
  tragr_->BoardSprite = test::FramesOfSize({{200, 40}});
  OnMap(106, 4);
  tragr_->Phase = 2;
  // The board is 200 wide and sits against the right screen edge, so every expected x counts from
  // there.
  const int32_t xb = GetScreenWidth() - 200;
  struct Case {
    uint32_t ms;
    int32_t counter;
    std::vector<TraGrDrawn> digits;
  };
  // The time has four digits in every case: 754000 ms is 12:34, and 59999 ms is cut down to 00:59,
  // not rounded up. The counter is right-aligned with its units at +192, so 7 draws one digit, 45
  // draws two from +175 and 105 draws three from +158, keeping its inner zero.
  const Case cases[] = {
      {(12 * 60 + 34) * 1000,
       105,
       {{1, xb + 150, 56},
        {2, xb + 167, 56},
        {10, xb + 186, 58},
        {3, xb + 201, 56},
        {4, xb + 218, 56},
        {1, xb + 158, 89},
        {0, xb + 175, 89},
        {5, xb + 192, 89}}},
      {59999,
       7,
       {{0, xb + 150, 56},
        {0, xb + 167, 56},
        {10, xb + 186, 58},
        {5, xb + 201, 56},
        {9, xb + 218, 56},
        {7, xb + 192, 89}}},
      {0,
       45,
       {{0, xb + 150, 56},
        {0, xb + 167, 56},
        {10, xb + 186, 58},
        {0, xb + 201, 56},
        {0, xb + 218, 56},
        {4, xb + 175, 89},
        {5, xb + 192, 89}}},
  };
  for (const Case& c : cases) {
    // Draw calls pile up in the recorder, so each case starts from an empty list.
    calls_.clear();
    tragr_->RemainingTime = c.ms;
    tragr_->BoardCounter = c.counter;
    tragr_->Draw();
    EXPECT_EQ(Digits(), c.digits) << c.ms << " " << c.counter;
  }
  // Off the running phases nothing of the board.
  calls_.clear();
  tragr_->Phase = 1;
  tragr_->Draw();
  EXPECT_TRUE(Digits().empty());
}

// The damage period's effect over the player is drawn unless one of the two protective goods
// (the second and the third, 8871726 and 8871727) is on; the other goods do not hide it.
TEST_F(TraGrDisplayTest, TheDamageEffectHidesOnlyWhileAProtectiveGoodIsOn) {
  test::SceneEffectSpritePortFake effects;
  OnMap(106, 4);
  tragr_->DamageTimeLeft = 30000;
  struct Case {
    int32_t good;  // index in the goods table, -1 none
    bool drawn;
  };
  for (const Case& c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{2, false},
                        Case{3, true}, Case{4, true}}) {
    tragr_->GoodActive.fill(0);
    if (c.good >= 0) tragr_->GoodActive[static_cast<size_t>(c.good)] = 1;
    effects.loaded.clear();
    tragr_->Draw();
    // The list must hold exactly one load of effect 2108. For the protective goods the comparison
    // has to be false.
    EXPECT_EQ(effects.loaded == std::vector<int32_t>{2108}, c.drawn) << "good index " << c.good;
  }
  // Outside a damage period, or on the entry stages, nothing.
  tragr_->GoodActive.fill(0);
  tragr_->DamageTimeLeft = 0;
  effects.loaded.clear();
  tragr_->Draw();
  EXPECT_TRUE(effects.loaded.empty());
  // The time runs again, so this time only the stage can be what keeps the effect away.
  tragr_->DamageTimeLeft = 30000;
  OnMap(106, 2);
  tragr_->Draw();
  EXPECT_TRUE(effects.loaded.empty());
}

TEST_F(TraGrDisplayTest, ReleaseOnTheIconAsksTheJoinOnItsChannelAndTheMoveElsewhere) {
  test::ChannelChangePortFake channels;
  tragr_->Phase = 1;
  tragr_->IconHovered = 1;
  // Index 5 is the event's own channel, so the release asks the join question at once.
  GetMyCharSelect().SetChannelIndex(5);
  tragr_->OnJoinIconMouse(0x0202, 0, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 71912);
  ClearRecentSystemMessages();
  GetMyCharSelect().SetChannelIndex(1);
  tragr_->OnJoinIconMouse(0x0202, 0, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, kMinimapChannelQuestion);
  // The target is 6 for channel index 5, so it counts from 1. A single entry also shows that the
  // first release, made on the right channel, asked for no move.
  EXPECT_EQ(channels.targets, std::vector<int32_t>{6});
  // A pending join refuses first; outside phase 1 or off the icon nothing.
  ClearRecentSystemMessages();
  // The channel index is still 1 here, so the refusal text proves that the pending check runs
  // before the channel check.
  tragr_->JoinPending = 1;
  tragr_->OnJoinIconMouse(0x0202, 0, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1010146));
  ClearRecentSystemMessages();
  // Each of the two releases breaks one condition only: first the phase with the icon hovered,
  // then the hover with the phase right. JoinPending is still 1, so a release that got through
  // would show the refusal box.
  tragr_->Phase = 2;
  tragr_->OnJoinIconMouse(0x0202, 0, 0);
  tragr_->Phase = 1;
  tragr_->IconHovered = 0;
  tragr_->OnJoinIconMouse(0x0202, 0, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

// After the pets: a second pet, the message-160 flag and the own player's join block, in this
// order, each refuse before the pocket and channel checks.
TEST_F(TraGrDisplayTest, ASecondPetTheMessage160FlagAndTheJoinBlockRefuseTheJoinInOrder) {
  MyInfoState info;
  info.loaded = 1;
  // The global points at a local object, so it is set back to null before the test returns.
  g_pMyInfoState = &info;
  jSprite body;
  jMotionSet motions;
  jObject_MyPlayer* own = g_pProject->CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  tragr_->Phase = 1;
  tragr_->IconHovered = 1;
  GetMyCharSelect().SetChannelIndex(5);
  struct Case {
    int32_t secondPet;
    uint8_t flag160, block;
    int32_t boxText;  // 0: no box
    int32_t notice;   // 0: no notice line
  };
  // Every case leaves the later refusals switched on as well, so the answer shows which check came
  // first. With all three set, the second pet wins; without it the message-160 flag answers with a
  // notice line and no box; the join block comes last.
  const Case cases[] = {{4, 1, 1, 1065195, 0}, {0, 1, 1, 0, 1010085}, {0, 0, 1, 1020007, 0}};
  for (const Case& c : cases) {
    info.SecondPetId = c.secondPet;
    info.Message160Flag = c.flag160;
    own->JoinBlockFlag = c.block;
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    tragr_->OnJoinIconMouse(0x0202, 0, 0);
    if (c.boxText != 0) {
      ASSERT_EQ(RecentSystemMessages().size(), 1u) << c.boxText;
      EXPECT_EQ(RecentSystemMessages()[0].text, StringText(c.boxText));
      EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
    } else {
      EXPECT_TRUE(RecentSystemMessages().empty()) << c.notice;
    }
    if (c.notice != 0) {
      ASSERT_EQ(MainNoticeLines.count, 1);
      EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), StringText(c.notice));
      // The mask drops the top byte, so only the red, green and blue parts are compared.
      EXPECT_EQ(MainNoticeLines.GetLineColour(0) & 0xFFFFFFu, 0xFF0000u);
    } else {
      EXPECT_EQ(MainNoticeLines.count, 0) << c.boxText;
    }
  }
  own->JoinBlockFlag = 0;
  ClearRecentSystemMessages();
  tragr_->OnJoinIconMouse(0x0202, 0, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  // A box still appears, but from a check further on. Only the join block's text is ruled out
  // here.
  EXPECT_NE(RecentSystemMessages()[0].text, StringText(1020007)) << "all clear: the later checks";
  g_pMyInfoState = nullptr;
}

// The game dialogs' build makes the windows through their table row, once however often it
// runs.
TEST_F(TraGrDisplayTest, AChangeOfResolutionPlacesTheStoreAndCentresTheResultUntilTheEventGoes) {
  test::BuildFeatureDialogRow(TraGrEvent::kStoreDialogId);
  CGUIDialog& store = tragr_->StoreWindow;
  CGUIDialog& result = tragr_->ResultWindow;
  // Centring uses the window's size, so it is fixed by hand: x is 683 - 150 = 533 and y is 384 -
  // 100 = 284.
  result.width = 300;
  result.height = 200;
  // The layout gives neither window a place of -7, so one that was passed over would be noticed.
  for (CGUIDialog* d : {&store, &result}) d->x = d->y = -7;
  ResolutionIndex = 2;  // 1366 x 768
  RelayoutDialogs();
  // The resolution index is global and goes back to 0 before the checks.
  ResolutionIndex = 0;
  EXPECT_EQ(store.x, 0);
  EXPECT_EQ(store.y, 105);
  EXPECT_EQ(result.x, 1366 / 2 - 150);
  EXPECT_EQ(result.y, 768 / 2 - 100);
  // The event's end takes its windows out of the re-layout before they go.
  ResetTraGrEvent();
  // The two windows are members of the event, so store and result must not be used from here on.
  // Only the re-layout slots are read.
  tragr_ = nullptr;
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutEventBoardFirst], nullptr);
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutEventBoardSecond], nullptr);
  tragr_ = &CreateTraGrEvent();
}

TEST_F(TraGrDisplayTest, WindowsAreBuiltHiddenWithThePricesAndLeaveTheListWithTheEvent) {
  test::BuildFeatureDialogRow(TraGrEvent::kStoreDialogId);
  test::BuildFeatureDialogRow(TraGrEvent::kStoreDialogId);
  // The second build must not list the store again. It stands second from the end, with the result
  // window right after it.
  EXPECT_EQ(GUIManager.dialogList.IndexOf(&tragr_->StoreWindow),
            GUIManager.dialogList.GetSize() - 2)
      << "listed once, then the result window";
  ASSERT_EQ(FindDialog(71900), &tragr_->StoreWindow);
  EXPECT_EQ(tragr_->StoreWindow.visible, 0);
  EXPECT_EQ(tragr_->StoreWindow.y, 105);
  const char16_t* prices[] = {u"2", u"5", u"5", u"5", u"0"};
  // The price texts have consecutive ids, 71906 to 71910.
  for (uint32_t i = 0; i < 5; ++i)
    EXPECT_EQ(std::u16string(tragr_->StoreWindow.GetStatic(71906 + i)->text), prices[i]) << i;
  ASSERT_NE(FindDialog(71914), nullptr);
  EXPECT_EQ(std::u16string(tragr_->ResultWindow.GetStatic(71916)->text), u"0");
  EXPECT_NE(tragr_->ResultWindow.GetControlById(71918), nullptr);
  ResetTraGrEvent();
  // The windows went with the event, so they can only be looked up by id now; a find that still
  // returned one would hand out a dead dialog.
  tragr_ = nullptr;
  EXPECT_EQ(FindDialog(71900), nullptr);
  EXPECT_EQ(FindDialog(71914), nullptr);
  tragr_ = &CreateTraGrEvent();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The gold store's cells shade by the event's cool-down, and by nothing once the event is gone.
TEST_F(TraGrDisplayTest, TheGoldStoreReadsTheEventsCooldown) {
  // The port is fetched once and kept across the event's end. It has to look at the event on each
  // call: it follows the new values while the event lives and gives 0 afterwards, not the last
  // 1500 of 3000.
  SceneEventStatePort& cooldown = GetSceneEventStatePort();
  EXPECT_EQ(cooldown.CooldownLeft(), 0.0f);
  tragr_->CooldownLeft = 1500.0f;
  tragr_->CooldownLength = 3000.0f;
  EXPECT_EQ(cooldown.CooldownLeft(), 1500.0f);
  EXPECT_EQ(cooldown.CooldownLength(), 3000.0f);
  ResetTraGrEvent();
  tragr_ = nullptr;
  EXPECT_EQ(cooldown.CooldownLeft(), 0.0f);
  EXPECT_EQ(cooldown.CooldownLength(), 0.0f);
}

}  // namespace
}  // namespace vaelmoor
