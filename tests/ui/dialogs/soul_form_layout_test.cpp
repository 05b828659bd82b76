/*
 * Checks how the soul form changes the controls of the character window, the inventory and the
 * soul window. The tests set the shared g_CharSidePanel flags, choose the form through the local
 * player's m_soulForm or as an argument, call a layout function, and read visibility and position
 * back by control id. The player reaches the layout code through the MusaStatePort fake, so the
 * fixture registers both before a test body runs. Controls keep what the previous call left, so
 * the steps inside a test depend on their order.
 */
#include "objects/soul_form_layout.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "gui/character_window_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "objects/musa_state_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "support/musa_state_port_fake.h"
#include "ui/dialogs/musa_window_dialogs.h"

namespace vaelmoor {
namespace {

// The built character window, inventory and soul window with a local player.
class SoulFormLayoutTest : public test::GameDialogBuildTest {
 protected:
  // The panel flags are set to their defaults after Build, so nothing the build wrote there
  // reaches a test.
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    ResetObjectsState();
    SetMusaStatePort(&state_);
    state_.player = &player_;
    Build();
    g_CharSidePanel = CharSidePanel{};
  }
  // state_ and player_ are members and are destroyed after TearDown, so the global state is reset
  // here while both still exist.
  void TearDown() override {
    g_CharSidePanel = CharSidePanel{};
    ResetObjectsState();
    GameDialogBuildTest::TearDown();
  }
  static CGUIDialog& Char() { return *FindDialog(kCharacterDialogId); }
  // A control that does not exist counts as not shown, so a false result means either absent or
  // hidden. The dialog itself must have been built, because its lookup is used directly.
  static bool Shown(uint32_t dialog, uint32_t id) {
    const CGUIControl* c = FindDialog(dialog)->GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
  static int32_t Y(uint32_t dialog, uint32_t id) {
    return FindDialog(dialog)->GetControlById(id)->y;
  }

  test::MusaStatePortFake state_;
  jObject_MyPlayer player_;
};

TEST_F(SoulFormLayoutTest, ALinkPageOpenInSoulFormKeepsItsValuesAndHidesTheFourth) {
  g_CharSidePanel.open = 1;
  g_CharSidePanel.linkPage = 1;
  player_.m_soulForm = 1;
  ShowRarodaLinkCharPage();
  for (uint32_t id : {kCharacterFirstLinkValueText, kCharacterSecondLinkValueText,
                      kCharacterThirdLinkValueText, kCharacterFifthLinkValueText})
    EXPECT_TRUE(Shown(kCharacterDialogId, id)) << id;
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterFourthLinkValueText));
  // With the fourth value hidden, the fifth moves up one row of 20 pixels, from 358 to 338.
  // Leaving soul form below brings it back to 358.
  EXPECT_EQ(Y(kCharacterDialogId, kCharacterFifthLinkValueText), 338);
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterFourthSoulBonusText))
      << "the link page never shows the fourth soul bonus";
  EXPECT_TRUE(Shown(kCharacterDialogId, kCharacterSoulPointBar))
      << "the soul-point bar takes the stat line";
  // The loop depends on the ids from the soul level to the fifth bonus being consecutive. An open
  // link page keeps that whole run hidden even in soul form.
  for (uint32_t id = kCharacterSoulLevelText; id <= kCharacterFifthSoulBonusText; ++id)
    EXPECT_FALSE(Shown(kCharacterDialogId, id)) << id;

  player_.m_soulForm = 0;
  ShowRarodaLinkCharPage();
  EXPECT_TRUE(Shown(kCharacterDialogId, kCharacterFourthLinkValueText));
  EXPECT_EQ(Y(kCharacterDialogId, kCharacterFifthLinkValueText), 358);
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterSoulPointBar));
}

TEST_F(SoulFormLayoutTest, NothingChangesWhileTheOpenPanelStillSlides) {
  g_CharSidePanel.open = 1;
  g_CharSidePanel.sliding = 1;
  player_.m_soulForm = 1;
  // The state is recorded, not assumed, since the build decides it. Both calls must leave it alone
  // while sliding is 1; the same refresh hides the text once sliding is 0, which shows that the
  // flag alone held it back.
  const bool before = Shown(kCharacterDialogId, kCharacterSecondAttackText);
  RefreshSoulCharPage();
  ShowRarodaLinkCharPage();
  EXPECT_EQ(Shown(kCharacterDialogId, kCharacterSecondAttackText), before);
  g_CharSidePanel.sliding = 0;
  RefreshSoulCharPage();
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterSecondAttackText));
  for (uint32_t id :
       {kCharacterSoulLevelText, kCharacterFirstSoulBonusText, kCharacterSecondSoulBonusText,
        kCharacterSoulExpBar, kCharacterThirdSoulBonusText, kCharacterFifthSoulBonusText,
        kCharacterSoulPageHoverArea})
    EXPECT_TRUE(Shown(kCharacterDialogId, id)) << id;
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterFourthSoulBonusText));
  EXPECT_EQ(Y(kCharacterDialogId, kCharacterFifthSoulBonusText), 338);

  // Closing the panel would otherwise call for hiding the soul values. Because there is no player,
  // the refresh leaves the controls untouched and the level text from the previous refresh stays
  // visible.
  state_.player = nullptr;
  g_CharSidePanel.open = 0;
  RefreshSoulCharPage();
  EXPECT_TRUE(Shown(kCharacterDialogId, kCharacterSoulLevelText))
      << "no local player: nothing applied";
}

TEST_F(SoulFormLayoutTest, LeavingSoulFormShowsTheFourthBonusOnlyWithThePanelOpen) {
  // Hidden by hand so that the call with the closed panel can be seen not to show it; the same
  // call with open at 1 does.
  Char().GetControlById(kCharacterFourthSoulBonusText)->visible = 0;
  ApplySoulFormLayout(0);
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterFourthSoulBonusText));
  g_CharSidePanel.open = 1;
  ApplySoulFormLayout(0);
  EXPECT_TRUE(Shown(kCharacterDialogId, kCharacterFourthSoulBonusText));
  EXPECT_TRUE(Shown(kCharacterDialogId, kCharacterSecondAttackText));
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterSoulPointBar));
}

TEST_F(SoulFormLayoutTest, SoulFormSwapsTheInventorySlotsAndWidensTheSoulWindow) {
  CGUIDialog& soul = *FindDialog(kSoulWindowDialogId);
  // Taken before the form changes, because leaving soul form must return to exactly this width and
  // not to one that has grown.
  const int32_t base = soul.width;
  ApplySoulFormLayout(1);
  EXPECT_FALSE(Shown(kInventoryDialogId, kInventorySlot6Cell));
  EXPECT_TRUE(Shown(kInventoryDialogId, kInventorySlot17Cell));
  const CGUIControl* weapon =
      FindDialog(kInventoryDialogId)->GetControlById(kInventoryPremiumPanel);
  // The panel may be absent from the build, so its two places, 13, 29 in soul form and 107, 191
  // outside it, are compared only when it was found.
  if (weapon != nullptr) {
    EXPECT_EQ(weapon->x, 13);
    EXPECT_EQ(weapon->y, 29);
  }
  EXPECT_TRUE(Shown(kSoulWindowDialogId, kSoulSkillPanel));
  EXPECT_TRUE(Shown(kSoulWindowDialogId, kSkillWindowList));
  EXPECT_EQ(soul.width, base + GuiFileWidth(u"Dialog_JQV_Soul_Skill.spr") - 18);
  // This control follows the right edge, 26 pixels in from the new width, so it must be moved
  // after the window is widened.
  EXPECT_EQ(soul.GetControlById(1)->x, soul.width - 26);

  ApplySoulFormLayout(0);
  EXPECT_TRUE(Shown(kInventoryDialogId, kInventorySlot6Cell));
  EXPECT_FALSE(Shown(kInventoryDialogId, kInventorySlot17Cell));
  if (weapon != nullptr) {
    EXPECT_EQ(weapon->x, 107);
    EXPECT_EQ(weapon->y, 191);
  }
  EXPECT_FALSE(Shown(kSoulWindowDialogId, kSoulSkillPanel));
  EXPECT_EQ(soul.width, base);
}

TEST_F(SoulFormLayoutTest, ANewSessionClosesThePanelWithNoSoulValuesShown) {
  g_CharSidePanel.open = 1;
  g_CharSidePanel.linkPage = 1;
  player_.m_soulForm = 1;
  RefreshSoulCharPage();
  // The open panel's tabs stand 68 pixels out.
  for (uint32_t id : {kCharacterPanelTab, kCharacterInfoPageTab, kCharacterRarodaLinkPageTab})
    Char().GetControlById(id)->SetX(Char().GetControlById(id)->x + 68);
  // The player's m_soulForm is still 1 here, yet the reset must end in the plain layout: soul
  // values hidden, second attack text shown and the defence text at 358.
  g_MusaWindow.Reset();
  // The tabs are measured from the width of background frame 0. The 68 pixels added above must be
  // gone, so the page tabs stand at w again and the panel tab at w - 90.
  const int32_t w = GuiFrameWidth(Char().sprite, 0);
  EXPECT_EQ(Char().GetControlById(kCharacterPanelTab)->x, w - 90);
  EXPECT_EQ(Char().GetControlById(kCharacterInfoPageTab)->x, w);
  EXPECT_EQ(Char().GetControlById(kCharacterRarodaLinkPageTab)->x, w)
      << "the page tabs go back together";
  EXPECT_EQ(g_CharSidePanel.open, 0);
  EXPECT_EQ(g_CharSidePanel.sliding, 1) << "closed and sliding";
  for (uint32_t id = kCharacterSoulLevelText; id <= kCharacterFifthSoulBonusText; ++id)
    EXPECT_FALSE(Shown(kCharacterDialogId, id)) << id;
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterSoulPageHoverArea));
  EXPECT_FALSE(Shown(kCharacterDialogId, kCharacterSoulPointBar));
  EXPECT_TRUE(Shown(kCharacterDialogId, kCharacterSecondAttackText));
  EXPECT_EQ(Char().width, GuiFrameWidth(Char().sprite, 0));
  EXPECT_EQ(Y(kCharacterDialogId, kCharacterDefenceText), 358);
}

}  // namespace
}  // namespace vaelmoor
