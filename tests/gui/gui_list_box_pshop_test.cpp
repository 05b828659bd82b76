/*
 * Drives the private shop's item list through its mouse handling and its row calls. A press with a
 * held item runs through checks that either release the item, with or without a notice, or open
 * the price dialog. The held item, the shop's state and the hover position are globals shared with
 * the rest of the interface, so the tests set them before a press and read them after it. When the
 * dialog's first game value is 1, a press chooses a row to buy or checks the slot tickets instead.
 */
#include "gui/gui_list_box_pshop.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "gui/gui_ime_edit_box.h"
#include "gui/ime_input_state.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "gui_test_support.h"
#include "support/item_rules_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/own_state_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::Pt;

// List 15003 of the private-shop dialog 15000: 34-pixel rows at (10, 10), five free slots.
class PShopListTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetItemRulesPort(&rules_);
    SetOwnStatePort(&own_);
    shop_ = &Dialog(kPersonalShopDialogId, 0, 0, 400, 400);
    ASSERT_TRUE(shop_->AddListBoxPShop(kPersonalShopSellList, 10, 10, 200, 34, 5, 1, &list_));
    list_->scrollBarWidth = 16;
    shop_->Refresh();
    // The -1 values make a free slot; a row whose slotA holds a number of 0 or more, such as 4 in
    // a later test, counts as taken.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(list_->AddItem(-1, -1, 0, 0, 0, nullptr), S_OK);
  }
  // Sets only the reference to the held item. A test that needs the item's record fills
  // own_.record itself.
  void Hold(int32_t itemId, uint8_t pocket) {
    HeldItemRef.itemId = itemId;
    HeldItemRef.container = pocket;
    HeldItemRef.cell = 3;
  }
  // A press on the icon square of a row.
  bool Press(int32_t row) {
    // The list starts at (10, 10), so 15 is 5 pixels inside it, and each further row adds 34. Row
    // 1 is pressed at y 49.
    return list_->HandleMouse(WM_LBUTTONDOWN, 15, 15 + 34 * row, 0, Pt(15, 15 + 34 * row));
  }

  test::ItemRulesPortFake rules_;
  test::OwnStatePortFake own_;
  test::StringTableFixture strings_{{1074315, 1075008, 1040022, 1074205}};
  CGUIDialog* shop_ = nullptr;
  CGUIListBoxPShop* list_ = nullptr;
};

// A refused item still counts as a used press: the row gets selected and the item leaves the
// cursor. The player learns of the refusal from a reddish line shown for 1600 and from sound 400.
TEST_F(PShopListTest, ABoundItemIsRefusedWithANoticeAndTheErrorSound) {
  Hold(7000001, 1);
  own_.record[0] = 1;  // a readable record of a real item
  rules_.kind7 = true;
  EXPECT_TRUE(Press(1));
  const auto lines = test::NoticeRecords();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, u"T1074315");
  EXPECT_EQ(lines[0].r, 255);
  EXPECT_EQ(lines[0].g, 50);
  EXPECT_EQ(lines[0].b, 50);
  EXPECT_EQ(lines[0].life, 1600);
  const auto sounds = sound_.Started();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].id, 400);
  EXPECT_EQ(sounds[0].path, test::RecordingSoundPlayer::kErrorSound);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(list_->selected, 1);
}

TEST_F(PShopListTest, AnItemLockedToAnOfferIsRefusedWithItsOwnText) {
  Hold(7000001, 2);
  own_.record[0] = 1;
  // The lock is a 32-bit number at byte 172 of the item's record; a nonzero value there blocks the
  // sale.
  const int32_t locked = 5;
  std::memcpy(own_.record.data() + 172, &locked, 4);
  EXPECT_TRUE(Press(0));
  ASSERT_EQ(test::NoticeRecords().size(), 1u);
  EXPECT_EQ(test::NoticeRecords()[0].text, u"T1075008");
  EXPECT_EQ(HeldItemRef.itemId, -1);
}

// Pocket 6 and a shop in state 2 both release the item silently and use the press. A taken slot is
// different: the press is not used and the item stays on the cursor, so the player can try another
// row.
TEST_F(PShopListTest, HeldItemsThatCannotGoInAreReleasedWithoutANotice) {
  EXPECT_TRUE(Press(0));  // nothing held
  Hold(7000001, 6);       // pocket 6 has no shop slots
  EXPECT_TRUE(Press(0));
  EXPECT_EQ(HeldItemRef.itemId, -1);
  Hold(7000001, 1);
  PrivateShopState = 2;  // the shop is closed to changes
  EXPECT_TRUE(Press(0));
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_TRUE(test::NoticeRecords().empty());
  EXPECT_TRUE(sound_.Started().empty());

  PrivateShopState = 0;
  list_->GetItem(2)->slotA = 4;  // taken
  Hold(7000001, 1);
  EXPECT_FALSE(Press(2));
  EXPECT_EQ(HeldItemRef.itemId, 7000001);
}

// The count box gets the stack size from byte 40 of the record, and the price box is emptied. The
// old texts "old" and "9" are there to show that both are replaced. Focus goes to the count box.
TEST_F(PShopListTest, AnAcceptedItemOpensThePriceDialogWithItsCount) {
  CGUIDialog& price = Dialog(kPersonalShopPriceDialogId, 0, 0, 300, 200);
  price.visible = 0;
  CGUIIMEEditBox* amount = nullptr;
  CGUIIMEEditBox* each = nullptr;
  ASSERT_TRUE(
      price.AddIMEEditBox(kPersonalShopPriceCountEdit, u"old", 10, 100, 0, 0, 80, 20, 1, &amount));
  ASSERT_TRUE(
      price.AddIMEEditBox(kPersonalShopPricePriceEdit, u"9", 10, 100, 0, 30, 80, 20, 1, &each));
  own_.record[0] = 1;
  const int16_t stack = 12;
  std::memcpy(own_.record.data() + 40, &stack, 2);
  Hold(7000001, 3);
  EXPECT_TRUE(Press(0));
  EXPECT_TRUE(test::NoticeRecords().empty());
  EXPECT_EQ(price.visible, 1);
  EXPECT_EQ(price.focus, 1);
  EXPECT_EQ(amount->buffer.text, u"12");
  EXPECT_EQ(each->buffer.GetLength(), 0);
  EXPECT_EQ(GUIFocusControl, amount);
  // This global could go on pointing into one of the edit boxes after the test's dialogs are gone,
  // so it is reset here.
  ActiveEditBuffer = nullptr;
}

TEST_F(PShopListTest, OwnShopSlotsChooseARowForBuyingOrCheckTheSlotTickets) {
  shop_->gameValues[0] = 1;
  std::array<uint8_t, kShopItemRecordSize> record{};
  const int32_t itemId = 5500123;
  std::memcpy(record.data(), &itemId, 4);
  ASSERT_EQ(list_->AddItem(-1, -1, 0, 0, 0, record.data()), S_OK);
  rules_.pocket = 4;
  // Scrolled by one, the fifth visible row is item 1 + 4 = 5, the one with the record. The choice
  // must therefore add the scroll position to the row under the pointer.
  list_->scrollBar.SetPosition(1);
  EXPECT_TRUE(list_->HandleMouse(WM_LBUTTONDOWN, 15, 15 + 34 * 4, 0, Pt(15, 15 + 34 * 4)));
  EXPECT_EQ(ShopChoice.row, 5);
  EXPECT_EQ(ShopChoice.itemId, itemId);
  EXPECT_EQ(ShopChoice.pocket, 4);

  list_->scrollBar.SetPosition(0);
  Hold(7000001, 1);
  // With a held item over a free slot and this answer false, the press is refused with a notice
  // whose red part is 200, not the 255 of a bound item.
  own_.has8996 = false;
  EXPECT_FALSE(Press(0));
  ASSERT_EQ(test::NoticeRecords().size(), 1u);
  EXPECT_EQ(test::NoticeRecords()[0].text, u"T1040022");
  EXPECT_EQ(test::NoticeRecords()[0].r, 200);
}

// Only the icon square names a slot. At x 100 the pointer is still on the row, so the move is
// used, but the hover is cleared.
TEST_F(PShopListTest, HoveringAnIconSquareNamesTheSlotForTheTooltip) {
  EXPECT_TRUE(list_->HandleMouse(WM_MOUSEMOVE, 15, 15 + 34, 0, Pt(15, 15 + 34)));
  EXPECT_EQ(list_->hover, 1);
  EXPECT_EQ(HoverItemPos.kind, 11);
  EXPECT_EQ(HoverItemPos.index, 1);
  EXPECT_EQ(HoverItemPos.owner, kPersonalShopDialogId);
  EXPECT_TRUE(list_->HandleMouse(WM_MOUSEMOVE, 100, 15 + 34, 0, Pt(100, 15 + 34)));
  EXPECT_EQ(list_->hover, -1);
  EXPECT_EQ(HoverItemPos.kind, -1);
  // A row past the items: nothing hovered, both references cleared.
  list_->RemoveItem(4);
  list_->RemoveItem(3);
  // Stale values are planted here so that the move has something to clear.
  HeldSlotContent.id = 5;
  HoverItemPos.kind = 11;
  EXPECT_FALSE(list_->HandleMouse(WM_MOUSEMOVE, 15, 15 + 34 * 3, 0, Pt(15, 15 + 34 * 3)));
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_EQ(HoverItemPos.kind, -1);
  list_->RemoveAllItems();
  EXPECT_FALSE(list_->HandleMouse(WM_MOUSEMOVE, 15, 15, 0, Pt(15, 15)));
}

TEST_F(PShopListTest, TheSummaryKeepsItsFreshMarksAndCutsItsName) {
  std::array<uint8_t, kShopItemRecordSize> record;
  // A record without any zero byte is the worst case for the name, which has no end of its own. It
  // is cut to 19 characters and closed by a zero at byte 96 + 19 = 115.
  record.fill('n');
  ASSERT_EQ(list_->AddItem(1, 2, 0x10, 0x1, 7, record.data()), S_OK);
  const PShopListItem* item = list_->GetItem(5);
  // The price is joined from two 32-bit halves, low half first: 0x10 plus 1 shifted up by 32 bits.
  EXPECT_EQ(item->price, 0x100000010LL);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(item->summary + 96)), 19u);
  EXPECT_EQ(item->summary[115], 0);

  const PShopListItem fresh;
  int32_t word = 0;
  std::memcpy(&word, fresh.summary + 36, 4);
  EXPECT_EQ(word, -1);
  EXPECT_TRUE(fresh.IsFree());
}

// A row number past the end selects the last row and a negative one the first; in an empty list
// the selection becomes -1. Removing the selected last row moves the selection up by one, and
// removing row -1 changes nothing.
TEST_F(PShopListTest, RemovingAndSelectingKeepTheSelectionInRange) {
  list_->SelectItem(99);
  EXPECT_EQ(list_->selected, 4);
  list_->RemoveItem(4);
  EXPECT_EQ(list_->selected, 3);
  list_->RemoveItem(-1);
  EXPECT_EQ(list_->GetItemCount(), 4);
  list_->SelectItem(-3);
  EXPECT_EQ(list_->selected, 0);
  list_->RemoveAllItems();
  list_->SelectItem(2);
  EXPECT_EQ(list_->selected, -1);
}

TEST_F(PShopListTest, TheWheelScrollsByTheWheelLinesAndRowHeightZeroHasNoRows) {
  for (int i = 0; i < 10; ++i) list_->AddItem(-1, -1, 0, 0, 0, nullptr);
  // A delta of -120 is stored as the unsigned word 0xFF88 in the high half, and the list has to
  // read it as signed to scroll down.
  EXPECT_TRUE(list_->HandleMouse(WM_MOUSEWHEEL, 15, 15, MakeWParam(0, static_cast<uint16_t>(-120)),
                                 Pt(15, 15)));
  EXPECT_EQ(list_->scrollBar.position, 3);
  EXPECT_TRUE(list_->HandleMouse(WM_MOUSEWHEEL, 15, 15, MakeWParam(0, 120), Pt(15, 15)));
  EXPECT_EQ(list_->scrollBar.position, 0);
  // With no row height a point cannot be matched to a row, so the press is refused even though the
  // list has items.
  list_->rowHeight = 0;
  EXPECT_FALSE(Press(0));
}

}  // namespace
}  // namespace vaelmoor
