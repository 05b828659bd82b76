// The bank clerk's store button: the storage window and the inventory beside it.
#include "ui/events/npc_bank_clerk_case.h"
#include "gui/shop_window_ids.h"
#include "scripting/npc_dialog_buttons.h"

#include <gtest/gtest.h>

#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/storage/storage_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the bank clerk's store button in the NPC dialog and checks which windows are open and
// where the inventory stands. The storage, inventory and NPC dialogs are shared objects that
// outlive a test, so SetUp gives them ids and controls and TearDown removes the controls and hides
// them again; otherwise the next test would start with leftovers. AddButton hands back the clerk's
// button in button_, which the tests click.
class NpcBankClerkCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    CGUIDialog& storage = GetStorageDialogs().StorageDialog;
    storage.id = kStorageDialogId;
    GUIManager.dialogList.Add(&storage);
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    inventory.id = kInventoryDialogId;
    // The inventory's x depends on this width: its right edge is expected at 316, so x is 316 -
    // 216 = 100.
    inventory.width = 216;
    inventory.AddRadioButton(kInventoryBasicSlotsTab, 2, 10, 10, nullptr, 0, 1, 0, nullptr);
    inventory.AddRadioButton(kInventoryExtendedSlotsTab, 2, 40, 10, nullptr, 0, 1, 1, nullptr);
    CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
    npc.id = kNpcDialogId;
    npc.visible = 1;
    npc.AddButton(NpcBankClerkCase::kId, 140, 90, nullptr, 0, 0, &button_);
  }
  void TearDown() override {
    // The list is emptied as a whole, so no entry for these dialogs is carried into another test.
    GUIManager.dialogList.RemoveAll();
    GetStorageDialogs().StorageDialog.visible = 0;
    GetInventoryDialogs().InventoryDialog.RemoveAllControls();
    GetInventoryDialogs().InventoryDialog.visible = 0;
    GetNpcQuestDialogs().NpcSayDialog.RemoveAllControls();
    GetNpcQuestDialogs().NpcSayDialog.visible = 0;
    test::UiCaseTest::TearDown();
  }
  CGUIButton* button_ = nullptr;
};

TEST_F(NpcBankClerkCaseTest, TheStorageOpensWithTheInventoryOnItsFirstTabBesideIt) {
  Click(button_);
  EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);
  EXPECT_TRUE(GetStorageDialogs().StorageDialog.visible);
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  EXPECT_TRUE(inventory.visible);
  EXPECT_EQ(inventory.x, 316 - 216);
  EXPECT_EQ(inventory.y, 150);
  EXPECT_TRUE(inventory.GetRadioButton(kInventoryBasicSlotsTab)->checked);
  EXPECT_FALSE(inventory.GetRadioButton(kInventoryExtendedSlotsTab)->checked);
}

TEST_F(NpcBankClerkCaseTest, ASecondClickClosesTheStorageAgain) {
  Click(button_);
  ASSERT_TRUE(GetStorageDialogs().StorageDialog.visible);
  // The first click hid the NPC dialog, so it is shown again, as if the player had come back to
  // the clerk.
  GetNpcQuestDialogs().NpcSayDialog.visible = 1;
  Click(button_);
  EXPECT_FALSE(GetStorageDialogs().StorageDialog.visible);
  // Only the storage toggles; the inventory opened by the first click stays.
  EXPECT_TRUE(GetInventoryDialogs().InventoryDialog.visible);
}

}  // namespace
}  // namespace vaelmoor
