// The PvP league's entry icon, its click flow and its dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/channel_change_port_fake.h"
#include "../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "features/events/pvp_league_match.h"
#include "features/features_wiring.h"
#include "gui/cash_buy_ids.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/list_feature_port.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/pvp_league_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// The league and the channel index are shared, so TearDown puts the index back to 0 and resets the
// league for the next test.
class PvpLeagueDisplayTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ResetPvpLeagueMatch();
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(0);
    ResetPvpLeagueMatch();
    FeaturesTest::TearDown();
  }
  static PvpLeagueMatch& League() { return GetPvpLeagueMatch(); }
  test::StringTableFixture texts_{{100035, 1065170, 1065181, 1065156}};
};

TEST_F(PvpLeagueDisplayTest, GaugeIsAHundredPixelsAtFull) {
  struct Case {
    int32_t current, maximum, width;
  };
  // The width is current * 100 / maximum in whole pixels, so 1 of 3 gives 33. A maximum of 0 gives
  // width 0 instead of a division by zero, and a negative value also gives 0.
  for (const Case& c : {Case{50, 200, 25}, Case{200, 200, 100}, Case{0, 200, 0}, Case{-5, 200, 0},
                        Case{30, 0, 0}, Case{1, 3, 33}})
    EXPECT_EQ(PvpLeagueMatch::GaugeWidth(c.current, c.maximum), c.width)
        << c.current << " / " << c.maximum;
}

TEST_F(PvpLeagueDisplayTest, PressAsksTheMoveOffTheLeagueChannelAndTheJoinOrLeaveOnIt) {
  test::ChannelChangePortFake channels;
  struct Case {
    int32_t channel, joinKind;
    int32_t kind;  // 0: no box
  };
  // Channel index 5 is the league's. From index 2 the press asks for the move whatever the join
  // kind is; on index 5 join kind 0 raises box 70809, 1 raises 70885 and 2 raises nothing.
  const Case cases[] = {{2, 0, kMinimapChannelQuestion},
                        {2, 1, kMinimapChannelQuestion},
                        {5, 0, 70809},
                        {5, 1, 70885},
                        {5, 2, 0}};
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    // The fake keeps adding to its list, so it is emptied to hold the requests of one press alone.
    channels.targets.clear();
    GetMyCharSelect().SetChannelIndex(c.channel);
    League().joinKind = c.joinKind;
    League().OnIconPress();
    if (c.kind == 0) {
      EXPECT_TRUE(RecentSystemMessages().empty());
      continue;
    }
    ASSERT_EQ(RecentSystemMessages().size(), 1u) << c.channel << " " << c.joinKind;
    EXPECT_EQ(RecentSystemMessages()[0].kind, c.kind);
    // The target is 6 for channel index 5, one above the index, and it is already recorded when
    // the question appears.
    EXPECT_EQ(channels.targets,
              c.kind == kMinimapChannelQuestion ? std::vector<int32_t>{6} : std::vector<int32_t>{});
  }
  EXPECT_EQ(RecentSystemMessages().size(), 0u);
}

TEST_F(PvpLeagueDisplayTest, IconIsBlockedOnTheListedMapsWhileTheLeagueIsActive) {
  struct Case {
    int32_t theme, stage;
    bool blocked;
  };
  // Theme and stage are judged together: theme 1 blocks at stage 96 but not at 95, and theme 10 at
  // 26 and 38 but not at 30.
  const Case cases[] = {{1, 96, true},   {1, 95, false},  {64, 51, true}, {64, 99, true},
                        {66, 6, true},   {98, 1, true},   {10, 26, true}, {10, 30, false},
                        {10, 38, true},  {15, 27, false}, {11, 49, true}, {110, 3, true},
                        {105, 1, false}, {99, 4, false}};
  League().active = 1;
  for (const Case& c : cases) {
    g_pProject->theme = c.theme;
    g_pProject->stage = c.stage;
    EXPECT_EQ(League().IsIconBlocked(), c.blocked) << c.theme << " " << c.stage;
  }
  League().active = 0;
  g_pProject->theme = 110;
  EXPECT_FALSE(League().IsIconBlocked());
}

TEST_F(PvpLeagueDisplayTest, AChangeOfResolutionPlacesTheWaitingDialogAndTheScoreBoardAgain) {
  League().Open();
  PvpLeagueMatch& league = League();
  // The layout does not produce -7 here, so a dialog that leaves this position has been placed
  // again.
  for (CGUIDialog* d : {&league.waitingDialog, &league.scoreBoard}) d->x = d->y = -7;
  ResolutionIndex = 2;  // 1366 x 768
  RelayoutDialogs();
  // The resolution is shared, so it goes back to 0 as soon as the dialogs are placed and before a
  // check can fail.
  ResolutionIndex = 0;
  // Both divisions drop the fraction, which puts the dialog at 455, 256.
  EXPECT_EQ(league.waitingDialog.x, 1366 / 3);
  EXPECT_EQ(league.waitingDialog.y, 768 / 3);
  EXPECT_EQ(league.scoreBoard.x, 0);
  EXPECT_EQ(league.scoreBoard.y, 50);
  // Once the display goes, a resolution change leaves the two dialogs alone.
  ResetPvpLeagueMatch();
  for (CGUIDialog* d : {&league.waitingDialog, &league.scoreBoard}) d->x = d->y = -7;
  RelayoutDialogs();
  for (CGUIDialog* d : {&league.waitingDialog, &league.scoreBoard}) {
    EXPECT_EQ(d->x, -7);
    EXPECT_EQ(d->y, -7);
  }
}

TEST_F(PvpLeagueDisplayTest, FirstOpeningBuildsTheDialogsOnceAndFeedsTheGauges) {
  // Opening builds the dialogs but does not show them; the waiting dialog stays invisible.
  League().Open();
  EXPECT_EQ(League().waitingDialog.id, kPvpLeagueWaitingDialogId);
  EXPECT_EQ(League().waitingDialog.visible, 0);
  EXPECT_NE(League().waitingDialog.GetControlById(70803), nullptr);
  EXPECT_EQ(League().scoreBoard.y, 50);
  // The pointer is kept so that the second opening can be shown to reuse this very control instead
  // of creating a new one.
  CGUIListControl* list = League().scoreBoard.GetListControl(kPvpLeagueScoreList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetRowCount(), 1);
  for (uint32_t id = 70813; id <= 70816; ++id)
    EXPECT_NE(League().scoreBoard.GetStatic(id), nullptr) << id;
  // A second opening keeps the one set of controls.
  League().Open();
  EXPECT_EQ(list, League().scoreBoard.GetListControl(kPvpLeagueScoreList));
  // Counts the score board's entries in the manager's list, where a second opening must not add it
  // again.
  int32_t listed = 0;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
    listed += GUIManager.dialogList.GetAt(i) == &League().scoreBoard ? 1 : 0;
  EXPECT_EQ(listed, 1);

  std::array<uint8_t, 24> update{};
  // The update is matched by id: 9 is in slot 2, so the value 50 and the base 200 go to index 2 of
  // the gauge figures. The id is at byte 12, the value at 16 and the base at 20.
  League().entryIds[2] = 9;
  PutLe32(update.data() + 12, 9);
  PutLe32(update.data() + 16, 50);
  PutLe32(update.data() + 20, 200);
  // The handler is called directly, so the message needs no header and its first 12 bytes stay
  // zero.
  League().OnGaugeUpdate(update.data(), update.size());
  EXPECT_EQ(GetStaticContentState().events.PvpLeagueGaugeValue[2], 50);
  EXPECT_EQ(GetStaticContentState().events.PvpLeagueGaugeBase[2], 200);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The score board's list draws its rows only while the league is active, in its own team's
// colour mode; other lists keep the null answers.
TEST_F(PvpLeagueDisplayTest, TheScoreListFollowsTheActiveLeagueAndTheOwnTeam) {
  ListFeaturePort& lists = GetListFeaturePort();
  // The league was reset in SetUp, so the option of the score list starts off.
  EXPECT_FALSE(lists.ListOptionOn(70817));
  League().active = 1;
  EXPECT_TRUE(lists.ListOptionOn(70817));
  EXPECT_FALSE(lists.ListOptionOn(kCashBuyChoiceList)) << "another feature's list";
  // The colour mode is the own team's number passed on as it is, including -1 and 2, with no
  // clamping to the two teams.
  for (const int32_t team : {0, 1, -1, 2}) {
    League().ownTeam = team;
    EXPECT_EQ(lists.ListColourMode(70817), team);
  }
  // A list that is not the league's gets 0 even though ownTeam is 2 at this point.
  EXPECT_EQ(lists.ListColourMode(kMessengerReceivedLetterList), 0);
  League().active = 2;
  EXPECT_FALSE(lists.ListOptionOn(70817)) << "only 1 is active";
}

}  // namespace
}  // namespace vaelmoor
