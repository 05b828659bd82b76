// The inventory's page reset: from the second page back to the item page.
#include "ui/inventory/inventory_page_reset.h"

#include <gtest/gtest.h>

#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "stage/gui_dispatch_port.h"
#include "support/dialog_objects_port_fake.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Checks that UpdateInventoryControls turns the inventory from its second page back to the item
// page, whether it is called directly or through the stage's dispatch port. SetUp fills the shared
// inventory dialog with two tab radios and one static per cell id of both pages. Each test then
// sets radios and visible flags by hand, runs the reset and reads the same flags back.
// objects_.selectBoxShown serves as a second witness that the reset ran. The dialog outlives each
// test, so TearDown takes it off the dialog list and empties it.
constexpr uint32_t kSecondPage[] = {kInventoryFirstExtendedCell,
                                    kInventoryFirstExtendedCell + 1,
                                    kInventoryFirstExtendedCell + 2,
                                    kInventoryFirstExtendedCell + 3,
                                    kInventoryFirstExtendedCell + 4,
                                    kInventoryFirstExtendedCell + 5,
                                    kInventoryLastPreviewCell,
                                    kInventoryLastExtendedCell,
                                    kInventoryPocket15Cell,
                                    kInventoryRarodaButton,
                                    kInventoryRarodaGauge};
constexpr uint32_t kItemPage[] = {
    kInventorySlot6Cell,  kInventorySlot3Cell,  kInventorySlot0Cell,  kInventorySlot2Cell,
    kInventorySlot1Cell,  kInventorySlot11Cell, kInventorySlot4Cell,  kInventorySlot9Cell,
    kInventorySlot12Cell, kInventorySlot13Cell, kInventorySlot14Cell, kInventorySlot5Cell,
    kInventorySlot22Cell, kInventorySlot16Cell, kInventorySlot19Cell, kInventorySlot21Cell,
    kInventorySlot20Cell, kInventorySlot10Cell, kInventorySlot15Cell};

class InventoryPageResetTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    CGUIDialog& inventory = Inventory();
    inventory.id = kInventoryDialogId;
    inventory.AddRadioButton(kInventoryBasicSlotsTab, 2, 10, 10, nullptr, 0, 1, 0, nullptr);
    inventory.AddRadioButton(kInventoryExtendedSlotsTab, 2, 40, 10, nullptr, 0, 1, 0, nullptr);
    // The tests use the result of GetControlById without a null check, so an id in either list
    // must get its control here.
    for (uint32_t id : kSecondPage) inventory.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    for (uint32_t id : kItemPage) inventory.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    // The reset acts only while the dialog is on this list, as the last test shows by emptying it.
    GUIManager.dialogList.Add(&inventory);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    Inventory().RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Inventory() { return GetInventoryDialogs().InventoryDialog; }
  // The second page as its radio shows it: its controls shown, the item page hidden.
  void ShowSecondPage() {
    // The visible flags are set by hand below, so the starting page does not depend on what a
    // checked radio does by itself.
    Inventory().GetRadioButton(kInventoryExtendedSlotsTab)->SetChecked(1, 1, 0);
    for (uint32_t id : kSecondPage) Inventory().GetControlById(id)->visible = 1;
    for (uint32_t id : kItemPage) Inventory().GetControlById(id)->visible = 0;
  }
  test::DialogObjectsPortFake objects_;
};

TEST_F(InventoryPageResetTest, TheSecondPageGoesBackToTheItemPage) {
  ShowSecondPage();
  objects_.selectBoxShown = 1;
  // The stage reaches it through its dispatch port, which ui installs.
  GetGuiDispatchPort().UpdateInventoryControls();
  EXPECT_TRUE(Inventory().GetRadioButton(kInventoryBasicSlotsTab)->checked);
  EXPECT_FALSE(Inventory().GetRadioButton(kInventoryExtendedSlotsTab)->checked);
  for (uint32_t id : kSecondPage) EXPECT_FALSE(Inventory().GetControlById(id)->visible) << id;
  for (uint32_t id : kItemPage) EXPECT_TRUE(Inventory().GetControlById(id)->visible) << id;
  EXPECT_EQ(objects_.selectBoxShown, 0);
}

TEST_F(InventoryPageResetTest, OnTheItemPageNothingChanges) {
  Inventory().GetRadioButton(kInventoryBasicSlotsTab)->SetChecked(1, 1, 0);
  // Both flags are the opposite of what a reset leaves: it would hide this extended cell and show
  // the item cell. Finding them unchanged therefore proves that the checked basic tab stopped the
  // reset early.
  Inventory().GetControlById(kInventoryFirstExtendedCell)->visible = 1;
  Inventory().GetControlById(kInventorySlot6Cell)->visible = 0;
  objects_.selectBoxShown = 1;
  UpdateInventoryControls();
  EXPECT_TRUE(Inventory().GetRadioButton(kInventoryBasicSlotsTab)->checked);
  EXPECT_TRUE(Inventory().GetControlById(kInventoryFirstExtendedCell)->visible);
  EXPECT_FALSE(Inventory().GetControlById(kInventorySlot6Cell)->visible);
  EXPECT_EQ(objects_.selectBoxShown, 1);
}

TEST_F(InventoryPageResetTest, WithoutTheInventoryNothingHappens) {
  // The dialog and its controls still exist here, but nothing on the list leads to them.
  GUIManager.dialogList.RemoveAll();
  objects_.selectBoxShown = 1;
  UpdateInventoryControls();
  EXPECT_EQ(objects_.selectBoxShown, 1);
}

}  // namespace
}  // namespace vaelmoor
