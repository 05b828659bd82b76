// The refine dialog's opener in the bag: the bag's side strip folds and the dialog opens with its
// help text; a second press leaves the open dialog as it is.
#include "ui/events/refine_dialog_handlers.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/npc_dialog_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class RefineDialogHandlersTest : public test::UiCaseTest {
 protected:
  void TearDown() override {
    g_pMyStage = nullptr;
    GetInventoryDialogs().InventoryDialog.RemoveAllControls();
    GetItemWorkDialogs().EquipRefineDialog.RemoveAllControls();
    GetItemWorkDialogs().EquipRefineDialog.visible = 0;
    GetNpcQuestDialogs().NpcSayDialog.RemoveAllControls();
    GetNpcQuestDialogs().NpcSayDialog.visible = 0;
    GetInventoryDialogs().InventoryDialog.visible = 0;
    test::UiCaseTest::TearDown();
  }
  test::StringTableFixture strings_{{1083041}};
};

TEST_F(RefineDialogHandlersTest, TheBagsButtonFoldsTheStripAndOpensTheDialogOnce) {
  MyStage stage;
  g_pMyStage = &stage;
  MyStageInvenPanelData& strip = stage.InvenPanelData();
  strip.InvenPanelOpen = 1;
  strip.InvenPanelPage = 2;
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.id = kInventoryDialogId;
  inventory.visible = 1;
  inventory.AddButton(71733, 0, 0, nullptr, 0, 1, nullptr);
  inventory.AddStatic(kInventoryConvenienceFirstEntry, 0, 0, nullptr, 0, 1, nullptr);
  inventory.GetStatic(kInventoryConvenienceFirstEntry)->visible = 1;
  CGUIDialog& refine = GetItemWorkDialogs().EquipRefineDialog;
  refine.id = kEquipRefineDialogId;
  refine.AddStatic(kEquipRefineHelp, 0, 0, nullptr, 0, 1, nullptr);
  refine.GetStatic(kEquipRefineHelp)->visible = 0;

  Click(inventory.GetButton(71733));
  EXPECT_EQ(refine.visible, 1);
  EXPECT_EQ(refine.focus, 1);
  EXPECT_EQ(std::u16string(refine.GetStatic(kEquipRefineHelp)->text), u"T1083041");
  EXPECT_EQ(refine.GetStatic(kEquipRefineHelp)->visible, 1);
  EXPECT_EQ(inventory.GetStatic(kInventoryConvenienceFirstEntry)->visible, 0);
  EXPECT_EQ(strip.InvenPanelSliding, 1);
  EXPECT_EQ(strip.InvenPanelPage, 0);

  // Open already: the help text and focus are left as they are.
  refine.GetStatic(kEquipRefineHelp)->SetTextNoResize(u"kept");
  refine.focus = 0;
  Click(inventory.GetButton(71733));
  EXPECT_EQ(refine.visible, 1);
  EXPECT_EQ(std::u16string(refine.GetStatic(kEquipRefineHelp)->text), u"kept");
  EXPECT_EQ(refine.focus, 0);
}

// The NPC's refine button: the first press opens the dialog with the bag beside it and closes the
// NPC dialog; with the dialog open it only closes the NPC dialog.
TEST_F(RefineDialogHandlersTest, TheNpcButtonOpensTheDialogOnceAndAlwaysClosesTheNpcDialog) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = kNpcDialogId;
  npc.AddButton(49377, 0, 0, nullptr, 0, 1, nullptr);
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.id = kInventoryDialogId;
  inventory.visible = 0;
  inventory.width = 200;
  CGUIDialog& refine = GetItemWorkDialogs().EquipRefineDialog;
  refine.id = kEquipRefineDialogId;
  refine.AddStatic(kEquipRefineHelp, 0, 0, nullptr, 0, 1, nullptr);

  npc.visible = 1;
  Click(npc.GetButton(49377));
  EXPECT_EQ(refine.visible, 1);
  EXPECT_EQ(std::u16string(refine.GetStatic(kEquipRefineHelp)->text), u"T1083041");
  EXPECT_EQ(inventory.visible, 1);
  EXPECT_EQ(inventory.x, 295 - 200);
  EXPECT_EQ(inventory.y, 150);
  EXPECT_EQ(npc.visible, 0);

  refine.GetStatic(kEquipRefineHelp)->SetTextNoResize(u"kept");
  inventory.visible = 0;
  npc.visible = 1;
  Click(npc.GetButton(49377));
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(refine.visible, 1);
  EXPECT_EQ(std::u16string(refine.GetStatic(kEquipRefineHelp)->text), u"kept");
  EXPECT_EQ(inventory.visible, 0) << "the bag is placed only when the dialog opens";
}

// The clear button empties the five cells and forgets whether a weapon or an armour piece was
// placed first, so the next first cell decides again.
TEST_F(RefineDialogHandlersTest, TheClearButtonEmptiesTheCellsAndForgetsTheKindPlaced) {
  ASSERT_NE(g_pMyInfoState, nullptr);
  CGUIDialog& refine = GetItemWorkDialogs().EquipRefineDialog;
  refine.id = kEquipRefineDialogId;
  refine.visible = 1;
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id) {
    CGUISlot* slot = nullptr;
    refine.AddSlot(id, 0, 0, 0, 34, 34, 1, &slot);
    ASSERT_NE(slot, nullptr);
    slot->SetContent(8010001, 1, 3);
  }
  CGUIButton* clear = nullptr;
  refine.AddButton(kEquipRefineClearButton, 0, 0, nullptr, 0, 1, &clear);
  EquipRefineState& modes = g_pMyInfoState->Display().equipRefine;
  modes.weaponMode = 1;
  modes.armourMode = 1;
  Click(clear);
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
    EXPECT_EQ(refine.GetSlot(id)->ContentId, -1) << id;
  EXPECT_EQ(modes.weaponMode, 0);
  EXPECT_EQ(modes.armourMode, 0);
}

}  // namespace
}  // namespace vaelmoor
