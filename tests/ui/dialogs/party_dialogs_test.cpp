// The party's option buttons, member menu and member list, built headless with the game dialogs
// at 1024 x 768.
#include "ui/dialogs/party_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/gui_codes.h"
#include "gui/gui_static.h"
#include "gui/party_window_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/shop_window_ids.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/minimap_dialogs.h"

namespace vaelmoor::test {
namespace {

// Checks the party's option buttons, member menu and member list as the build leaves them in the
// shared object that P() returns. The order test compares table rows without a build; the others
// call Build() and read the layout. The three dialogs start hidden, and the last test shows the
// menu by hand to see it closed again. Positions depend on other windows: the options on the
// minimap's width, the member list on the heights of two picture files.
class PartyDialogsTest : public GameDialogBuildTest {
 protected:
  static PartyDialogs& P() { return GetPartyDialogs(); }
};

TEST_F(PartyDialogsTest, TheOptionsAndMenuFollowTheQuestRewardAndTheListTheCashShopMessage) {
  EXPECT_EQ(Row(kPartyOptionDialogId), Row(kQuestRewardDialogId) + 1);
  EXPECT_EQ(Row(kPartyMenuDialogId), Row(kPartyOptionDialogId) + 1);
  // The member list belongs to a later stretch, directly between the cash shop message and the
  // cash shout.
  EXPECT_EQ(Row(kPartyMemberDialogId), Row(kCashShopMessageDialogId) + 1);
  EXPECT_EQ(Row(kCashShoutDialogId), Row(kPartyMemberDialogId) + 1);
}

TEST_F(PartyDialogsTest, TheOptionButtonsShowOnlyTheCurrentSettingsBesideTheMinimap) {
  Build();
  const CGUIDialog& d = P().PartyOptionDialog;
  EXPECT_EQ(d.width, 86);
  EXPECT_EQ(d.height, 36);
  EXPECT_EQ(d.captionHeight, 0);
  EXPECT_EQ(d.sprite, nullptr);
  // Placed from the right edge of the screen: a minimap 200 wide would give 1024 - 100 - 200 =
  // 724.
  EXPECT_EQ(d.x, 1024 - 100 - GetMinimapDialogs().MinimapDialog.width);
  EXPECT_EQ(d.y, 55);
  EXPECT_EQ(d.visible, 0);
  // The two menu buttons at y 0 are visible and carry the pictures of the current settings. The
  // choices at 40 and 77 below them start hidden, which is the last 0 in their rows.
  ExpectControls(d, {{kPartyExpMenuButton, kGuiButton, 50, 0, u"btn_expmore.spr"},
                     {kPartyExpShareButton, kGuiButton, 50, 40, u"btn_expshare.spr", 1, 0},
                     {kPartyExpMoreButton, kGuiButton, 50, 77, u"btn_expmore.spr", 1, 0},
                     {kPartyLootMenuButton, kGuiButton, 0, 0, u"btn_LootingBasic.spr"},
                     {kPartyLootFreeButton, kGuiButton, 0, 40, u"btn_LootingFree.spr", 1, 0},
                     {kPartyLootBasicButton, kGuiButton, 0, 77, u"btn_LootingBasic.spr", 1, 0}});
  // The free looting choice is made before the basic one.
  std::vector<uint32_t> order;
  for (int32_t i = 0; i < d.controls.GetSize(); ++i) order.push_back(d.controls.GetAt(i)->id);
  // Comparing the whole list catches an extra control as well as a changed order.
  EXPECT_EQ(order, (std::vector<uint32_t>{kPartyExpMenuButton, kPartyExpShareButton,
                                          kPartyExpMoreButton, kPartyLootMenuButton,
                                          kPartyLootFreeButton, kPartyLootBasicButton}));
}

TEST_F(PartyDialogsTest, TheMenuStacksItsHiddenButtonsWithoutGaps) {
  Build();
  const CGUIDialog& d = P().PartyMenuDialog;
  EXPECT_EQ(d.width, GuiFileWidth(u"Dialog_PartyMenu.spr"));
  EXPECT_EQ(d.height, GuiFileHeight(u"Dialog_PartyMenu.spr"));
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.visible, 0);
  const int32_t h1 = GuiFileHeight(u"btn_LeaderEntrust.spr");
  const int32_t h2 = GuiFileHeight(u"btn_KickOut.spr");
  // With a height of 0 two buttons would share one place and the stacking check would prove
  // little. For heights of 20 and 20 the three buttons stand at 4, 24 and 44.
  ASSERT_GT(h1, 0);
  ExpectControls(d, {{kPartyMenuPicture, kGuiStatic, 0, 0, u"Dialog_PartyMenu.spr", 0, 0},
                     {kPartyLeaderEntrustButton, kGuiButton, 2, 4, u"btn_LeaderEntrust.spr", 1, 0},
                     {kPartyKickOutButton, kGuiButton, 2, 4 + h1, u"btn_KickOut.spr", 1, 0},
                     {kPartyLeaveButton, kGuiButton, 2, 4 + h1 + h2, u"btn_PartyLeave.spr", 1, 0}});
}

TEST_F(PartyDialogsTest, TheMemberListHasFiveRowsBelowTheCharacterWindows) {
  Build();
  const CGUIDialog& d = P().PartyMemberDialog;
  EXPECT_EQ(d.width, 129);
  // The rows still reach below this: the fifth begins at y 168.
  EXPECT_EQ(d.height, 0) << "the list itself takes no mouse input";
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, GuiFileHeight(u"Dialog_charinfo.spr") + GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  EXPECT_EQ(d.visible, 0);
  // Five controls for each of the five rows.
  EXPECT_EQ(d.controls.GetSize(), 25);
  for (uint32_t k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // k counts from 1, so the first row starts at 0 and the fifth at 42 * 4 = 168. The control ids
    // advance alongside by kPartyMemberRowStep, which gives every row the same five offsets.
    const int32_t t = 42 * static_cast<int32_t>(k - 1);
    const uint32_t row = kPartyMemberRowStep * (k - 1);
    ExpectControls(d,
                   {{kPartyMemberRowBackground + row, kGuiStatic, 0, t, u"Dialog_PartyInfo.spr", 0},
                    {kPartyMemberRowName + row, kGuiStatic, 48, t + 9, nullptr, 0},
                    {kPartyMemberRowHpGauge + row, kGuiStatic, 7, t + 27, u"PartyHpSp.spr", 0},
                    {kPartyMemberRowSpGauge + row, kGuiStatic, 7, t + 33, u"PartyHpSp.spr", 0},
                    {kPartyMemberRowItemCell + row, kGuiStatic, 92, t + 4, nullptr, 0}});
    EXPECT_EQ(d.GetControl(kPartyMemberRowBackground + row, kGuiStatic)->width, 89);
    // Both gauges use the same sprite and differ by frame, 0 for HP and 1 for SP. Starting 6
    // pixels apart with a height of 3, they leave 3 pixels between them.
    const CGUIControl* hp = d.GetControl(kPartyMemberRowHpGauge + row, kGuiStatic);
    const CGUIControl* sp = d.GetControl(kPartyMemberRowSpGauge + row, kGuiStatic);
    EXPECT_EQ(hp->width, 76);
    EXPECT_EQ(hp->height, 3);
    EXPECT_EQ(hp->frameIndex, 0u);
    EXPECT_EQ(sp->frameIndex, 1u);
    EXPECT_EQ(d.GetControl(kPartyMemberRowItemCell + row, kGuiStatic)->width, 36);
    EXPECT_EQ(d.GetControl(kPartyMemberRowItemCell + row, kGuiStatic)->height, 38);
  }
}

TEST_F(PartyDialogsTest, HidingTheRecruitControlsClosesTheMenu) {
  Build();
  CGUIDialog& d = P().PartyMenuDialog;
  // The build leaves the menu and its controls hidden, so they are shown here first; otherwise the
  // checks after the call would pass even if it did nothing.
  d.SetVisible(1);
  for (uint32_t id = kPartyMenuPicture; id <= kPartyLeaveButton; ++id)
    d.GetControlById(id)->visible = 1;
  HidePartyRecruitControls();
  EXPECT_FALSE(d.visible);
  for (uint32_t id = kPartyMenuPicture; id <= kPartyLeaveButton; ++id)
    EXPECT_FALSE(d.GetControlById(id)->visible) << id;
}

}  // namespace
}  // namespace vaelmoor::test
