// The third PvP-point shop, the two trade shops of their own slots, the league's battle record,
// the event ranking, the Yut Nori windows and the stone donation.
#include "ui/dialogs/event_league_dialogs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "dialog_build_fixture.h"
#include "gui/event_league_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/ranking_event_ids.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// Builds the game dialogs and checks the layout and starting state of the league and event windows
// that D() gives access to. Most expectations are worked out from the built window, the picture's
// size or the screen, so they follow the artwork. Where a size must come from one particular
// frame, the test puts its own frames into the global sprite table before Build(), because the
// layout is computed during the build.
class EventLeagueDialogsTest : public test::GameDialogBuildTest {
 protected:
  static EventLeagueDialogs& D() { return GetEventLeagueDialogs(); }
};

TEST_F(EventLeagueDialogsTest, TheThirdPvpShopTakesItsSizeFromFrameOneButItsCloseFromFrameZero) {
  // The two frames differ in both width and height, so each expected number below shows which
  // frame was measured.
  auto made = test::FramesOfSize({{250, 20}, {330, 400}});
  jSprite& s = GlobalSpriteTable()[static_cast<size_t>(kPvpPointThirdSlot)];
  s.frames = std::move(made->frames);
  // The count is copied separately, as moving the frames does not carry it along; the two must
  // agree.
  s.frameCount = made->frameCount;
  Build();
  const CGUIDialog& d = D().PvpPointExchangeThirdDialog;
  EXPECT_EQ(d.frameIndex, 1);
  EXPECT_EQ(d.width, 330);
  EXPECT_EQ(d.height, 400);
  // The close button stands 30 pixels inside frame 0: 250 - 30 = 220. Measured from frame 1 it
  // would be 330 - 30 = 300.
  EXPECT_EQ(d.GetButton(1)->x, 220);
  EXPECT_EQ(d.GetButton(kPvpPointThirdTradeButton)->x, 198);
  EXPECT_EQ(d.GetButton(kPvpPointThirdExitButton)->x, 262);
  EXPECT_EQ(d.GetListBoxMCol(kPvpPointThirdList)->width, 320);
}

TEST_F(EventLeagueDialogsTest, TheTwoTradeShopsAreIndependentOnSlotsOfTheirOwn) {
  Build();
  const CGUIDialog& third = D().TradeShopThirdDialog;
  const CGUIDialog& fourth = D().TradeShopFourthDialog;
  // Different sprites show that the shops do not share a slot; the widths below then tie each shop
  // to its own one.
  EXPECT_NE(third.sprite, fourth.sprite);
  EXPECT_TRUE(Named(third.sprite));
  EXPECT_TRUE(Named(fourth.sprite));
  EXPECT_EQ(third.width, Size(kTradeShopThirdSlot).first);
  EXPECT_EQ(fourth.width, Size(kTradeShopFourthSlot).first);
  EXPECT_EQ(third.GetButton(1)->x, third.width - 30);
  for (const CGUIDialog* d : {&third, &fourth}) {
    EXPECT_EQ(d->x, 300);
    EXPECT_EQ(d->y, 150);
    EXPECT_EQ(d->captionHeight, 20);
    EXPECT_FALSE(d->visible);
  }
  EXPECT_EQ(third.GetButton(kTradeShopThirdTradeButton)->y, 351);
  EXPECT_EQ(fourth.GetButton(kTradeShopFourthExitButton)->x, 263);
  EXPECT_NE(third.GetListBoxMCol(kTradeShopThirdList), nullptr);
  EXPECT_NE(fourth.GetListBoxMCol(kTradeShopFourthList), nullptr);
}

TEST_F(EventLeagueDialogsTest, TheBattleRecordKeepsItsSixthColumnsWidth) {
  Build();
  const CGUIListControl* list =
      D().LeagueBattleRecordDialog.GetListControl(kLeagueBattleRecordList);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->visible);
  EXPECT_EQ(list->scrollBarWidth, 18);
  EXPECT_EQ(list->rowHeight, 23);
  // The sixth column keeps what a new list of that shape gives it.
  CGUIDialog scratch;
  CGUIListControl* fresh = nullptr;
  // A list with the same six columns is made in a throwaway dialog to learn the default width, so
  // the test need not fix that number. The assertion also guards the use of fresh further down.
  ASSERT_TRUE(scratch.AddListControl(1, 27, 115, 444, 227, 6, nullptr, 0, 0, &fresh));
  // Six entries are needed before the first five are copied out and index 5 is read.
  ASSERT_GE(list->columnWidths.size(), 6u);
  // The first five columns have widths set for this window; the sixth is compared with the new
  // list instead.
  EXPECT_EQ((std::vector<int32_t>(list->columnWidths.begin(), list->columnWidths.begin() + 5)),
            (std::vector<int32_t>{60, 85, 75, 60, 87}));
  EXPECT_EQ(list->columnWidths[5], fresh->columnWidths[5]);
}

TEST_F(EventLeagueDialogsTest, TheRankingsListsLieOnOneAnotherAndItsRankingTabsStartHidden) {
  Build();
  const CGUIDialog& d = D().RankingEventDialog;
  EXPECT_EQ(d.x, 250);
  // The three lists cover the same spot, so visibility decides which one the player sees: the
  // point rewards at the start, with the ranking list hidden.
  for (uint32_t id :
       {kRankingEventPointRewardList, kRankingEventRankRewardList, kRankingEventRankingList}) {
    const CGUIListBoxMCol* list = d.GetListBoxMCol(id);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x, 106);
    EXPECT_EQ(list->y, 145);
    // Two columns of 151 and a scroll bar of 16 give 318.
    EXPECT_EQ(list->width, 2 * 151 + 16);
  }
  EXPECT_FALSE(d.GetListBoxMCol(kRankingEventRankingList)->visible);
  EXPECT_TRUE(d.GetListBoxMCol(kRankingEventPointRewardList)->visible);
  // No tab starts checked, not even the point reward tab whose list is already showing.
  for (uint32_t id : {kRankingEventPointRewardTab, kRankingEventRankRewardTab,
                      kRankingEventFirstRankTab, kRankingEventCutLineTab})
    EXPECT_FALSE(d.GetRadioButton(id)->checked);
  EXPECT_TRUE(d.GetRadioButton(kRankingEventPointRewardTab)->visible);
  EXPECT_FALSE(d.GetRadioButton(kRankingEventFirstRankTab)->visible);
  EXPECT_FALSE(d.GetRadioButton(kRankingEventCutLineTab)->visible);
}

TEST_F(EventLeagueDialogsTest, TheYutNoriWindowsCannotBeDraggedAndStartWithTheirControlsHidden) {
  Build();
  const CGUIDialog& board = D().YutNoriBoardDialog;
  // A caption height of 0 leaves no strip at the top to drag the window by; the rule window
  // follows the same rule.
  EXPECT_EQ(board.captionHeight, 0);
  EXPECT_EQ(D().YutNoriRuleDialog.captionHeight, 0);
  EXPECT_EQ(board.GetButton(kYutNoriExitButton)->x, board.width - 76);
  EXPECT_EQ(board.GetButton(kYutNoriRuleButton)->x, board.width - 142);
  // The controls of the game itself start hidden, while the rule button checked at the end is
  // usable from the start.
  for (uint32_t id : {kYutNoriStartButton, kYutNoriThrowButton, kYutNoriOkButton})
    EXPECT_FALSE(board.GetButton(id)->visible);
  for (uint32_t id :
       {kYutNoriServerCount, kYutNoriStickCount, kYutNoriResultNumber, kYutNoriResultName})
    EXPECT_FALSE(board.GetStatic(id)->visible);
  EXPECT_TRUE(board.GetButton(kYutNoriRuleButton)->visible);
}

TEST_F(EventLeagueDialogsTest, TheDonationWindowIsTallerThanItsPictureAndSitsLow) {
  Build();
  const CGUIDialog& d = D().DonateStoneDialog;
  const int32_t w = GuiFileWidth(u"Dialog_DonateStone.spr");
  const int32_t h = GuiFileHeight(u"Dialog_DonateStone.spr");
  EXPECT_EQ(d.width, w);
  EXPECT_EQ(d.height, h + 50);
  EXPECT_EQ(d.x, GetScreenWidth() / 2 - w / 2);
  // Taking away a quarter of the height instead of half puts the window below the centre. With h =
  // 350 on a screen 768 high, y is 384 - 100 = 284, where centring would give 184.
  EXPECT_EQ(d.y, GetScreenHeight() / 2 - (h + 50) / 4);
  // Without a font or a text the measured widths are 0: the buttons start at the middle.
  EXPECT_EQ(d.GetButton(kDonateStoneFirstButton)->x, w / 2);
  EXPECT_EQ(d.GetButton(kDonateStoneSecondButton)->y, 160);
  EXPECT_EQ(d.GetButton(kDonateStoneCloseButton)->x, w / 2 - 28);
  // The button is not fixed, so clearing the window's non-fixed controls takes it away.
  EXPECT_EQ(d.GetButton(kDonateStoneFirstButton)->fixed, 0);
}

}  // namespace
}  // namespace vaelmoor
