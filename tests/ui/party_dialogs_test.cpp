// The party's option buttons, member menu and member list, built headless with the game dialogs
// at 1024 x 768.
#include "ui/dialogs/party_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/minimap_dialogs.h"

namespace vaelmoor::test {
namespace {

class PartyDialogsTest : public GameDialogBuildTest {
 protected:
  static PartyDialogs& P() { return GetPartyDialogs(); }
  // Gives the row's position in the table, or -1 when no row has the id. In the order checks a
  // missing id on the left side fails, since -1 never equals a position plus one.
  static int32_t Row(uint32_t id) {
    int32_t i = 0;
    for (const GameDialogRow& row : GameDialogTable()) {
      if (row.id == id) return i;
      ++i;
    }
    return -1;
  }
  static std::vector<uint32_t> ControlIds(const CGUIDialog& d) {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < d.controls.GetSize(); ++i) ids.push_back(d.controls.GetAt(i)->id);
    return ids;
  }
};

TEST_F(PartyDialogsTest, TheMenusFollowTheQuestRewardAndTheListTheCashMessage) {
  // The checks pin two runs of neighbouring rows: 16010, 50400, 50407, 24000 and 37000, 38000,
  // 24301. A row put between any two of them fails the test.
  EXPECT_EQ(Row(50400), Row(16010) + 1);
  EXPECT_EQ(Row(50407), Row(50400) + 1);
  EXPECT_EQ(Row(24000), Row(50407) + 1);
  EXPECT_EQ(Row(38000), Row(37000) + 1);
  EXPECT_EQ(Row(24301), Row(38000) + 1);
}

TEST_F(PartyDialogsTest, TheOptionWindowStartsShortWithOnlyTheCurrentSettingsShown) {
  Build();
  const CGUIDialog& d = P().PartyOptionDialog;
  EXPECT_EQ(FindDialog(50400), &d);
  EXPECT_EQ(d.sprite, nullptr);
  EXPECT_EQ(d.width, 86);
  EXPECT_EQ(d.height, 36);
  EXPECT_EQ(d.captionHeight, 0);
  EXPECT_FALSE(d.visible);
  EXPECT_EQ(d.x, 1024 - 100 - GetMinimapDialogs().MinimapDialog.width);
  // If the minimap were not built yet, its width would be 0 and the window would land at x 924,
  // which the check above would accept as well. That is why the width is tested on its own.
  EXPECT_NE(GetMinimapDialogs().MinimapDialog.width, 0) << "placed from the built minimap";
  EXPECT_EQ(d.y, 55);
  EXPECT_EQ(d.rect.left, d.x);
  // With a window only 36 high, the buttons at y 40 and 77 lie below its bottom edge; just the two
  // at y 0 start inside it.
  ExpectControls(d, {{50401, kGuiButton, 50, 0, u"btn_expmore.spr"},
                     {50402, kGuiButton, 50, 40, u"btn_expshare.spr", 1, 0},
                     {50403, kGuiButton, 50, 77, u"btn_expmore.spr", 1, 0},
                     {50404, kGuiButton, 0, 0, u"btn_LootingBasic.spr"},
                     {50405, kGuiButton, 0, 77, u"btn_LootingBasic.spr", 1, 0},
                     {50406, kGuiButton, 0, 40, u"btn_LootingFree.spr", 1, 0}});
  // The order of the controls is checked apart from their places: 50406 comes before 50405
  // although its id is higher.
  EXPECT_EQ(ControlIds(d), (std::vector<uint32_t>{50401, 50402, 50403, 50404, 50406, 50405}))
      << "free looting is made before the basic rule's choice";
}

TEST_F(PartyDialogsTest, TheMenusButtonsStackWithoutGapsAndEverythingStartsHidden) {
  Build();
  const CGUIDialog& d = P().PartyMenuDialog;
  EXPECT_EQ(FindDialog(50407), &d);
  EXPECT_EQ(d.sprite, nullptr);
  EXPECT_EQ(d.width, GuiFileWidth(u"Dialog_PartyMenu.spr"));
  EXPECT_EQ(d.height, GuiFileHeight(u"Dialog_PartyMenu.spr"));
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  const int32_t h1 = GuiFileHeight(u"btn_LeaderEntrust.spr");
  const int32_t h2 = GuiFileHeight(u"btn_KickOut.spr");
  // Each button starts where the one above ends, so heights of 20 and 22, say, would give 4, 24
  // and 46. With equal heights a mix-up of the first two sprites would leave the third button's
  // place unchanged.
  ASSERT_NE(h1, h2) << "the heights tell the two apart";
  ExpectControls(d, {{50408, kGuiStatic, 0, 0, u"Dialog_PartyMenu.spr", 0, 0},
                     {50409, kGuiButton, 2, 4, u"btn_LeaderEntrust.spr", 1, 0},
                     {50410, kGuiButton, 2, 4 + h1, u"btn_KickOut.spr", 1, 0},
                     {50411, kGuiButton, 2, 4 + h1 + h2, u"btn_PartyLeave.spr", 1, 0}});
}

TEST_F(PartyDialogsTest, TheMemberListHasNoHeightAndFiveRowsOfLooseControls) {
  Build();
  const CGUIDialog& d = P().PartyMemberDialog;
  EXPECT_EQ(FindDialog(38000), &d);
  EXPECT_EQ(d.width, 129);
  EXPECT_EQ(d.height, 0);
  EXPECT_EQ(d.x, 0);
  // The list hangs directly under two stacked pictures, so its top is the sum of their heights.
  EXPECT_EQ(d.y, GuiFileHeight(u"Dialog_charinfo.spr") + GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  EXPECT_FALSE(d.visible);
  EXPECT_EQ(d.rect.bottom, d.rect.top) << "no area, so no mouse input";
  EXPECT_EQ(d.controls.GetSize(), 25);
  for (int32_t k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // Ids step by 10 and rows by 42 pixels. Row 3 has base 38030 and t 84, so its controls are
    // 38031 to 38035 and its bars lie at y 111 and 117.
    const uint32_t base = 38000 + 10 * static_cast<uint32_t>(k);
    const int32_t t = 42 * (k - 1);
    ExpectControls(d, {{base + 1, kGuiStatic, 0, t, u"Dialog_PartyInfo.spr", 0},
                       {base + 2, kGuiStatic, 48, t + 9, nullptr, 0},
                       {base + 3, kGuiStatic, 7, t + 27, u"PartyHpSp.spr", 0},
                       {base + 4, kGuiStatic, 7, t + 33, u"PartyHpSp.spr", 0},
                       {base + 5, kGuiStatic, 92, t + 4, nullptr, 0}});
    const CGUIControl* picture = d.GetControl(base + 1, kGuiStatic);
    EXPECT_EQ(picture->width, 89);
    // Both bars use the same sprite file and size and are told apart only by their frame. They
    // start 6 pixels apart and are 3 high, which leaves a gap of 3.
    for (uint32_t bar : {base + 3, base + 4}) {
      const CGUIControl* c = d.GetControl(bar, kGuiStatic);
      EXPECT_EQ(c->width, 76);
      EXPECT_EQ(c->height, 3);
    }
    EXPECT_EQ(d.GetControl(base + 3, kGuiStatic)->frameIndex, 0u) << "hit points";
    EXPECT_EQ(d.GetControl(base + 4, kGuiStatic)->frameIndex, 1u) << "skill points";
    const CGUIControl* icon = d.GetControl(base + 5, kGuiStatic);
    // From x 92 a width of 36 ends at 128, inside the list's 129, and from t + 4 a height of 38
    // ends at t + 42, exactly where the next row begins.
    EXPECT_EQ(icon->width, 36);
    EXPECT_EQ(icon->height, 38);
  }
}

TEST_F(PartyDialogsTest, HidingTheRecruitControlsClosesTheMenu) {
  Build();
  CGUIDialog& d = P().PartyMenuDialog;
  // The menu and its controls are built hidden, so they are shown by hand first; otherwise the
  // checks would pass even if the call did nothing.
  d.SetVisible(1);
  for (uint32_t id = 50408; id <= 50411; ++id) d.GetControlById(id)->visible = 1;
  HidePartyRecruitControls();
  EXPECT_FALSE(d.visible);
  for (uint32_t id = 50408; id <= 50411; ++id) EXPECT_FALSE(d.GetControlById(id)->visible) << id;
}

}  // namespace
}  // namespace vaelmoor::test
