// The remote NPC service menu with the web page host, the skill learning window and the
// tutorial's inventory and skill copies, built headless with the game dialogs.
#include "ui/dialogs/npc_service_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/alliance_battle_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/item_processing_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/tutorial_window_ids.h"
#include "scripting/item_quest_window.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor::test {
namespace {

// Builds the game dialogs headless and checks what the build left in the shared NpcServiceDialogs
// object, which S() hands out. Tests that look at a dialog call Build() first and then read
// positions, sizes, pictures and control ids; the step test does without it, because it only
// compares table rows. Controls are found by id together with type, and where two share both, the
// lookup gives the earlier one in the control list. The service menu and the web page host are
// also compared by their places in GUIManager.dialogList.
class NpcServiceDialogsTest : public GameDialogBuildTest {
 protected:
  static NpcServiceDialogs& S() { return GetNpcServiceDialogs(); }
  // Finds the dialog by its address, not its id, and returns its place in the manager's list, or
  // -1 when it is not there.
  static int32_t Registered(const CGUIDialog& d) {
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      if (GUIManager.dialogList.GetAt(i) == &d) return i;
    return -1;
  }
};

TEST_F(NpcServiceDialogsTest, TheyStandAtTheirStepsOfTheEventStretch) {
  EXPECT_EQ(Row(kRemoteNpcServiceDialogId), Row(kTorvaMixtureDialogId) + 1);
  EXPECT_EQ(Row(0), Row(kRemoteNpcServiceDialogId) + 1) << "the web page host's row";
  EXPECT_EQ(Row(kThirtyEventDialogId), Row(0) + 1);
  const uint32_t later[] = {kCashStorageDialogId,   kLearnSkillDialogId,
                            kItemQuestDialogId,     kTutorialInventoryDialogId,
                            kTutorialSkillDialogId, kBattleRequestDialogId};
  // Starts at 1 so that each id is held against the one before it: six ids give five comparisons,
  // which together prove an unbroken run of rows.
  for (size_t i = 1; i < std::size(later); ++i)
    EXPECT_EQ(Row(later[i]), Row(later[i - 1]) + 1) << later[i];
}

TEST_F(NpcServiceDialogsTest, TheServiceMenusEntriesAreResizedAndTheHostFollowsIt) {
  Build();
  const CGUIDialog& d = S().RemoteNpcServiceDialog;
  // Centred on a screen 1024 wide. The halving drops a remainder, so a width of 301 would give 512
  // - 150 = 362.
  EXPECT_EQ(d.x, 512 - d.width / 2);
  EXPECT_EQ(d.captionHeight, 20);
  ExpectControls(
      d, {{kRemoteNpcServiceCloseButton, kGuiButton, d.width - 30, 9, u"btn_CloseDialog.spr"},
          {kRemoteNpcServiceMoveSpiritButton, kGuiButton, 21, 38, u"btn_D_R_NPCS_Move_Sprit.spr"},
          {kRemoteNpcServiceEnchantSpiritButton, kGuiButton, 21, 122,
           u"btn_D_R_NPCS_Enchant_Sprit.spr"},
          {kRemoteNpcServiceDonationButton, kGuiButton, 21, 151, u"btn_D_R_NPCS_Donation.spr"},
          {kRemoteNpcServiceWarperButton, kGuiButton, 21, 263, u"btn_D_R_NPCS_Warper.spr"}});
  // Walks the id range itself, so it also covers buttons between those listed above. The ids from
  // the first to the last must stay consecutive buttons; a gap gives null and ends the test.
  for (uint32_t id = kRemoteNpcServiceMoveSpiritButton; id <= kRemoteNpcServiceWarperButton; ++id) {
    const CGUIControl* c = d.GetControl(id, kGuiButton);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->width, 124) << id;
    EXPECT_EQ(c->height, 24) << id;
  }
  const CGUIDialog& host = S().WebPageHostDialog;
  EXPECT_EQ(host.id, 0u);
  EXPECT_EQ(host.sprite, nullptr);
  EXPECT_EQ(host.controls.GetSize(), 0);
  EXPECT_EQ(host.callback, nullptr);
  // Must hold before the next check: with the menu missing (-1) and the host first in the list
  // (0), the host would still appear to follow it.
  ASSERT_GE(Registered(d), 0);
  EXPECT_EQ(Registered(host), Registered(d) + 1);
}

TEST_F(NpcServiceDialogsTest, TheLearnSkillWindowsCloseButtonIsTheFirst30034) {
  Build();
  const CGUIDialog& d = S().LearnSkillDialog;
  const int32_t w = d.width;
  EXPECT_EQ(d.captionHeight, 20);
  // Two buttons answer to this id and type, so the position tells which one was found: the close
  // button hangs on the window's right edge, the other stands at x 128.
  const CGUIControl* found = d.GetControl(kLearnSkillCloseButton, kGuiButton);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->x, w - 30);
  EXPECT_EQ(found->y, 7);
  EXPECT_EQ(found->sprite, GuiSprite(u"btn_CloseDialog.spr"));
  EXPECT_EQ(found->fixed, 1);
  // The second 30034 is the page's own button.
  const CGUIControl* second = d.controls.GetAt(2);
  EXPECT_EQ(second->id, kLearnSkillCloseButton);
  EXPECT_EQ(second->x, 128);
  EXPECT_EQ(second->fixed, 0);
  EXPECT_EQ(second->sprite, GuiSprite(u"btn_learnskill_2.spr"));
  ExpectControls(d, {{kLearnSkillLearnButton, kGuiButton, 64, 347, u"btn_learnskill_1.spr", 0},
                     {kLearnSkillFirstText, kGuiStatic, 200, 198, nullptr},
                     {kLearnSkillThirdText, kGuiStatic, 200, 220, nullptr},
                     {kLearnSkillFifthText, kGuiStatic, 18, 310, nullptr},
                     {kLearnSkillList, kGuiListControl, 14, 34, nullptr}});
  struct Width {
    uint32_t id;
    int32_t width;
  };
  // Five of the widths follow the window and one is 0. For a window 300 wide the first three texts
  // would be 250 and the last two 260.
  for (const Width& s : {Width{kLearnSkillFirstText, w - 50}, Width{kLearnSkillLevelText, w - 50},
                         Width{kLearnSkillSecondText, w - 50}, Width{kLearnSkillThirdText, 0},
                         Width{kLearnSkillFourthText, w - 40}, Width{kLearnSkillFifthText, w - 40}})
    EXPECT_EQ(d.GetControl(s.id, kGuiStatic)->width, s.width) << s.id;
  // The type code in the lookup is what makes the cast valid, since static_cast checks nothing at
  // run time.
  const auto* list =
      static_cast<const CGUIListControl*>(d.GetControl(kLearnSkillList, kGuiListControl));
  EXPECT_EQ(list->width, 216);
  EXPECT_EQ(list->height, 150);
  EXPECT_EQ(list->columnCount, 1);
  EXPECT_EQ(list->margin, 5);
  EXPECT_EQ(list->rowHeight, 22);
  EXPECT_EQ(list->textOffsetY, 5);
}

TEST_F(NpcServiceDialogsTest, TheTutorialInventoryIsWiderThanItsBackground) {
  Build();
  const CGUIDialog& d = S().TutorialInventoryDialog;
  const int32_t W = GuiFileWidth(u"Dialog_inven.spr");
  // The close button below is placed from the picture's width W, not from this wider window: for W
  // = 250 the window is 265 wide and the button stands at 220.
  EXPECT_EQ(d.width, W + 15);
  EXPECT_EQ(d.height, GuiFileHeight(u"Dialog_inven.spr"));
  EXPECT_EQ(d.x, 0) << "the tutorial places it";
  EXPECT_EQ(d.captionHeight, 0);
  ExpectControls(d, {{1, kGuiButton, W - 30, 9, u"btn_CloseDialog.spr"},
                     {kTutorialInventoryFigure, kGuiStatic, 30, 86, nullptr, 0},
                     {kTutorialInventoryGrid, kGuiInvenListBox, 10, 204, nullptr},
                     {kTutorialInventoryFirstTab, kGuiRadioButton, 9, 183, u"radio_5a.spr"},
                     {kTutorialInventoryLastTab, kGuiRadioButton, 157, 183, u"radio_5e.spr"},
                     {kTutorialInventoryFirstEquipCell, kGuiStatic, 211, 27, nullptr, 0},
                     {kTutorialInventoryMoneyLine, kGuiStatic, 125, 358, nullptr, 0},
                     {kTutorialInventorySlot9Cell, kGuiStatic, 133, 27, nullptr, 0},
                     {kTutorialInventoryBlankCell, kGuiStatic, 94, 66, nullptr, 0},
                     {kTutorialInventoryLastEquipCell, kGuiStatic, 172, 144, nullptr, 0}});
  EXPECT_TRUE(d.GetRadioButton(kTutorialInventoryFirstTab)->checked);
  for (uint32_t id = kTutorialInventoryFirstTab + 1; id <= kTutorialInventoryLastTab; ++id)
    EXPECT_FALSE(d.GetRadioButton(id)->checked) << id;
  const auto* grid =
      static_cast<const CGUIInvenListBox*>(d.GetControl(kTutorialInventoryGrid, kGuiInvenListBox));
  EXPECT_EQ(grid->width, 6 * 37);
  EXPECT_EQ(grid->height, 4 * 37);
  EXPECT_EQ(grid->scrollBarWidth, 16);
  // The money line's id lies inside the range of the equipment cells, so the loop has to tell it
  // apart by its own size. The cells listed above stand on a step of 39 pixels, such as x 94, 133,
  // 172 and 211, which leaves 2 pixels between cells 37 wide.
  for (uint32_t id = kTutorialInventoryFirstEquipCell; id <= kTutorialInventoryLastEquipCell;
       ++id) {
    const CGUIControl* c = d.GetControl(id, kGuiStatic);
    const bool money = id == kTutorialInventoryMoneyLine;
    EXPECT_EQ(c->width, money ? 96 : 37) << id;
    EXPECT_EQ(c->height, money ? 13 : 37) << id;
  }
}

TEST_F(NpcServiceDialogsTest, TheTutorialSkillCopyHasOneList) {
  Build();
  const CGUIDialog& d = S().TutorialSkillDialog;
  EXPECT_EQ(d.captionHeight, 0);
  EXPECT_EQ(d.x, 0);
  ExpectControls(d, {{1, kGuiButton, d.width - 30, 7, u"btn_CloseDialog.spr"},
                     {kTutorialSkillList, kGuiListBoxSCol, 67, 48, nullptr}});
  const auto* list =
      static_cast<const CGUIListBoxSCol*>(d.GetControl(kTutorialSkillList, kGuiListBoxSCol));
  EXPECT_EQ(list->width, 182);
  // Seven times 42, or 294 pixels.
  EXPECT_EQ(list->height, 42 * 7);
  EXPECT_EQ(list->scrollBarWidth, 16);
  EXPECT_EQ(list->border, 1);
  EXPECT_EQ(list->margin, 3);
  EXPECT_EQ(list->inset, 3);
}

}  // namespace
}  // namespace vaelmoor::test
