// The inventory expansion's OK button: the first shown and checked option, its price in money or
// expansion items, and the question naming the selected bag and the price.
#include "ui/events/inven_expand_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/system_message_ids.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the OK button of the inventory expansion window and checks the message box and the
// stored choice. SetUp builds just the controls the handler reads: the bag's pocket tabs and grid,
// and the expansion's options with their OK button. A test picks an option with Choose, fills
// money or item stacks straight into the own pockets, then calls PressOk, which clears old boxes
// before clicking. ExpectBox compares the single box left, and Choice reads the option index kept
// for the answer, -1 when the request was refused.
class InvenExpandOkTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    inventory.id = kInventoryDialogId;
    // The third pocket's tab is the checked one, and that is why the questions below name Bag3.
    for (uint32_t tab = kInventoryPocket1Tab; tab <= kInventoryPocket5Tab; ++tab)
      inventory.AddRadioButton(tab, 1, 0, 0, nullptr, 0, 1, tab == kInventoryPocket3Tab ? 1 : 0,
                               nullptr);
    ASSERT_TRUE(inventory.AddInvenListBox(kInventoryGrid, 0, 0, 37, 37, 6, 4, nullptr));
    CGUIDialog& expansion = Expansion();
    expansion.id = kInventoryExpandDialogId;
    // The OK button's id closes the range, so the ids before it become radio buttons and the last
    // a plain button.
    for (uint32_t id = kInventoryExpandFirstOption; id <= kInventoryExpandOkButton; ++id) {
      if (id == kInventoryExpandOkButton) {
        expansion.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
      } else {
        expansion.AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
        expansion.GetRadioButton(id)->visible = 1;
      }
    }
  }
  void TearDown() override {
    GetInventoryDialogs().InventoryDialog.RemoveAllControls();
    Expansion().RemoveAllControls();
    HeldItemRef.Clear();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Expansion() { return GetInventoryDialogs().InventoryExpandDialog; }
  // Sets the checked flags directly, one on and the others off, without sending a click.
  static void Choose(uint32_t radio) {
    for (uint32_t id = kInventoryExpandFirstOption; id <= kInventoryExpandLastOption; ++id)
      Expansion().GetRadioButton(id)->checked = id == radio ? 1 : 0;
  }
  static void PressOk() {
    ClearRecentSystemMessages();
    Click(Expansion().GetButton(kInventoryExpandOkButton));
  }
  static int32_t Choice() { return g_pMyInfoState->Pockets().expansionChoice; }
  static void ExpectBox(int32_t kind, const std::u16string& text) {
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, kind);
    EXPECT_EQ(boxes[0].text, text);
  }
  // Replaces the whole cell. Index 3 is the pocket that the test below calls pocket four, so
  // indexes run one behind pocket numbers.
  static void Hold(size_t cell, int32_t item, int16_t count) {
    ItemData& d = g_pMyInfoState->Pockets().pockets[3][cell];
    d = {};
    d.itemId = item;
    d.Count = count;
  }

  // Ids in the first list read as T plus the id. The second list gives exact texts, so the formats
  // show which arguments were filled in.
  test::StringTableFixture strings_{
      {1140272, 1016101, 1074241},
      {{110011, "%s needs %s"}, {110013, "%s needs %s x%d"}, {110902, "Bag3"}}};
};

TEST_F(InvenExpandOkTest, NoShownCheckedOptionIsRefusedAndForgetsTheLastChoice) {
  // A stale choice of 4 must become -1, or a later answer could act on an option that was not
  // chosen this time.
  g_pMyInfoState->Pockets().expansionChoice = 4;
  PressOk();
  ExpectBox(kPlainNoticeKind, u"T1140272");
  EXPECT_EQ(Choice(), -1);
  // A checked option that is hidden is skipped.
  Choose(kInventoryExpandFirstOption + 1);
  Expansion().GetRadioButton(kInventoryExpandFirstOption + 1)->visible = 0;
  PressOk();
  ExpectBox(kPlainNoticeKind, u"T1140272");
  EXPECT_EQ(Choice(), -1);
}

TEST_F(InvenExpandOkTest, AMoneyOptionAsksAtExactlyItsPriceNamingTheSelectedBag) {
  Choose(kInventoryExpandFirstOption);
  // One below the price is refused and exactly 1500000 is accepted, so the money has to be at
  // least the price.
  g_pMyInfoState->Pockets().money = 1499999;
  PressOk();
  ExpectBox(kPlainNoticeKind, u"T1016101");
  EXPECT_EQ(Choice(), -1);

  g_pMyInfoState->Pockets().money = 1500000;
  HeldItemRef.Set(8000001, 2, 5);
  PressOk();
  ExpectBox(kInventoryExpandQuestion, u"Bag3 needs 1,500,000");
  EXPECT_EQ(Choice(), 0);
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "the held item is let go";
}

TEST_F(InvenExpandOkTest, AnItemOptionCountsEveryStackOfItsItemInPocketFour) {
  Choose(kInventoryExpandFirstMultiItemOption + 1);  // three of 8990114
  // One piece of the wanted item and five of another make 1 of 3, so the option is refused.
  Hold(0, 8990114, 1);
  Hold(1, 8990113, 5);
  PressOk();
  ExpectBox(kPlainNoticeKind, u"T1074241");
  EXPECT_EQ(Choice(), -1);

  // The stacks in cells 0 and 7 add up to 1 + 2 = 3, just enough although they lie apart.
  Hold(7, 8990114, 2);
  PressOk();
  // No item record is loaded in this test, so the name comes out empty and leaves two spaces
  // before x3.
  ExpectBox(kInventoryExpandQuestion, u"Bag3 needs  x3");
  // The choice counts from the first option, so 11 for the second multi-item option puts the first
  // of them at 10.
  EXPECT_EQ(Choice(), 11);
}

}  // namespace
}  // namespace vaelmoor
