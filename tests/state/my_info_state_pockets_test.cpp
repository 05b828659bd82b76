/*
 * Exercises the pocket side of MyInfoState: whether an item still fits, where an id sits, stored
 * items, trade marks, money and ammunition messages, and the marker on the last item. The tests
 * start from a state that has entered a stage, write records straight into its structs and then
 * ask the methods about them. Pocket numbers given to methods run from 1 to 5, with 0 for the
 * equipment, while the pockets array starts at 0, so pocket 3 is pockets[2]. The room check stops
 * at the usable slots; searches and record copies reach all 72.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "state/state_test_items.h"
#include "support/pocket_extension_port_fake.h"

namespace vaelmoor {
namespace {

class PocketsTest : public ::testing::Test {
 protected:
  // Without the stage entry the accessors answer neutral values and the handlers store nothing, so
  // no test here could see its own records.
  PocketsTest() { state_->OnStageEnter(); }
  void TearDown() override { ResetGuiState(); }

  static ItemData Item(int32_t id, int16_t count = 1) { return test::StateItem(id, count); }

  // Fills the usable slots (24 without extensions) of a pocket with `id`, `count` each.
  void FillPocket(int32_t pocket, int32_t id, int16_t count) {
    for (int32_t i = 0; i < GetPocketSlotCount(pocket); ++i)
      *state_->ItemAt(pocket, i) = Item(id, count);
  }

  // Holds the extension count per pocket number. Each extension adds 6 slots to the basic 24, so a
  // count of 2 gives 36.
  test::PocketExtensionPortFake extensions_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(PocketsTest, LargeAmmunitionStacksTakeUpToAThousand) {
  FillPocket(3, 8800001, 100);
  // Slot 7 is now the one stack of 8880011 in a full pocket: 100 + 900 reaches 1000 exactly, 901
  // would make 1001 with no empty slot for the rest.
  state_->Pockets().pockets[2][7] = Item(8880011, 100);
  EXPECT_TRUE(state_->HasRoomForItem(8880011, 900));
  EXPECT_FALSE(state_->HasRoomForItem(8880011, 901));
  // Another pocket-3 id stops at 100.
  EXPECT_FALSE(state_->HasRoomForItem(8800001, 1));
  state_->Pockets().pockets[2][3] = Item(8800001, 99);
  EXPECT_TRUE(state_->HasRoomForItem(8800001, 1));
  EXPECT_FALSE(state_->HasRoomForItem(8800001, 2));
}

TEST_F(PocketsTest, AnEmptyUsableSlotTakesAnyIdOfThePocket) {
  FillPocket(4, 8910001, 100);
  EXPECT_FALSE(state_->HasRoomForItem(8910002, 1));
  // Slot 23 is the last of the 24 usable ones. Clearing the id alone frees it; the old count of
  // 100 stays in the record and does not matter.
  state_->Pockets().pockets[3][23].itemId = 0;
  EXPECT_TRUE(state_->HasRoomForItem(8910002, 1));
  // One-per-slot pockets never stack.
  FillPocket(1, 7910000, 1);
  EXPECT_FALSE(state_->HasRoomForItem(7910000, 1));
}

TEST_F(PocketsTest, SlotsBeyondTheUsableCountAreIgnoredByTheRoomCheckButFound) {
  FillPocket(5, 7810000, 100);
  state_->Pockets().pockets[4][30] = Item(0);
  // Slots 0 to 23 are full, so the empty slot 30 and the single item in slot 40 both lie outside
  // the usable range.
  state_->Pockets().pockets[4][40] = Item(7810005, 1);
  EXPECT_FALSE(state_->HasRoomForItem(7810005, 1));
  EXPECT_EQ(state_->FindItemIndex(7810005, 5), 40);
  extensions_.counts[5] = 2;  // 36 usable slots now reach slot 30
  // No slot holds 7810001, so it is the empty slot 30 that takes it.
  EXPECT_TRUE(state_->HasRoomForItem(7810001, 1));
}

TEST_F(PocketsTest, PocketlessIdsAlwaysFitAndUnknownIdsNever) {
  // With no usable slot empty, a positive answer can come from the id band alone. 9810000 is the
  // first id past the band that ends at 9809999.
  for (int32_t pocket = 1; pocket <= 5; ++pocket) FillPocket(pocket, 8800001, 100);
  for (int32_t id : {9800000, 9805555, 9809999, 9900000, 9909999})
    EXPECT_TRUE(state_->HasRoomForItem(id, 1000)) << id;
  for (int32_t id : {9810000, 5, 0, -1}) EXPECT_FALSE(state_->HasRoomForItem(id, 1)) << id;
}

TEST_F(PocketsTest, BandsDecideThePocket) {
  struct Case {
    int32_t id;
    int32_t pocket;
  };
  // 7510000 and 8410000 differ from the pocket lookup of the item rules.
  for (Case c : {Case{7510000, 2}, Case{8410000, 1}, Case{18110000, 1}, Case{1100000, 3},
                 Case{8909999, 3}, Case{8910000, 4}, Case{7909999, 5}, Case{6800000, 2}}) {
    // Entering the stage again empties the pockets that the previous case filled.
    state_->OnStageEnter();
    // Filler id 1 matches none of the tested ids, so nothing stacks. Room with the other four
    // pockets full, and none once this one is full too, pins the id to exactly this pocket.
    for (int32_t pocket = 1; pocket <= 5; ++pocket)
      if (pocket != c.pocket) FillPocket(pocket, 1, 1);
    EXPECT_TRUE(state_->HasRoomForItem(c.id, 1)) << c.id;
    FillPocket(c.pocket, 1, 1);
    EXPECT_FALSE(state_->HasRoomForItem(c.id, 1)) << c.id;
  }
}

TEST_F(PocketsTest, FindItemIndexSearchesWholePocketsAndRefusesOthers) {
  state_->Pockets().equipment[24] = Item(500);
  state_->Pockets().pockets[0][71] = Item(500);
  EXPECT_EQ(state_->FindItemIndex(500, 0), 24);
  EXPECT_EQ(state_->FindItemIndex(500, 1), 71);
  EXPECT_EQ(state_->FindItemIndex(500, 2), -1);
  EXPECT_EQ(state_->FindItemIndex(500, 6), -1);
  EXPECT_EQ(state_->FindItemIndex(500, -1), -1);
}

TEST_F(PocketsTest, GetItemRecordCopiesOnlyRecordsInsideTheirPocket) {
  state_->Pockets().equipment[3] = Item(42, 7);
  state_->Pockets().pockets[1][71] = Item(43, 8);
  ItemData out{};
  state_->GetItemRecord(out, 0, 3);
  EXPECT_EQ(int32_t{out.itemId}, 42);
  EXPECT_EQ(ItemStackCount(out), 7);
  state_->GetItemRecord(out, 2, 71);
  EXPECT_EQ(int32_t{out.itemId}, 43);
  for (auto [pocket, index] : {std::pair{0, 25}, {2, 72}, {6, 1}, {-1, 0}, {1, -1}}) {
    // The output starts with another item, so an id of 0 afterwards shows that a refused lookup
    // clears it instead of leaving it alone.
    out = Item(99, 9);
    state_->GetItemRecord(out, pocket, index);
    EXPECT_EQ(int32_t{out.itemId}, 0) << pocket << "," << index;
  }
}

TEST_F(PocketsTest, StoredItemsFillFreeRecordsAndDropTheThirteenth) {
  // Ids 1001 to 1013 carry counts 1 to 13. Twelve records exist, so 1012 is the last one kept.
  for (int32_t i = 1; i <= 13; ++i) state_->AddStoredItem(Item(1000 + i, static_cast<int16_t>(i)));
  ItemData out{};
  state_->GetStoredItem(out, 1012);
  EXPECT_EQ(ItemStackCount(out), 12);
  state_->GetStoredItem(out, 1013);
  EXPECT_EQ(int32_t{out.itemId}, 0);
  // A record with id 0 counts as free, and the next item goes into this gap.
  state_->Pockets().storedItems[4].itemId = 0;
  state_->AddStoredItem(Item(2000));
  EXPECT_EQ(int32_t{state_->Pockets().storedItems[4].itemId}, 2000);
  state_->ClearStoredItems();
  for (const ItemData& item : state_->Pockets().storedItems) EXPECT_EQ(int32_t{item.itemId}, 0);
}

TEST_F(PocketsTest, TradeMarksTakeTheFirstFreePairAndResetToMinusOne) {
  state_->Trade().tradeMarksB[0] = {3, -1};  // one half in use: not free
  state_->AddTradeMark(5, 6);
  EXPECT_EQ(state_->Trade().tradeMarksB[1].a, 5);
  EXPECT_EQ(state_->Trade().tradeMarksB[1].b, 6);
  // Ten of these twenty marks fill entries 2 to 11, behind the half-used entry 0 and the pair (5,
  // 6) in entry 1.
  for (int32_t i = 0; i < 20; ++i) state_->AddTradeMark(7, 7);
  EXPECT_EQ(state_->Trade().tradeMarksB[11].a, 7);
  state_->ResetSlotMarks();
  for (const TradeMark& mark : state_->Trade().tradeMarksB) EXPECT_EQ(mark.a + mark.b, -2);
  state_->Trade().tradeMode = 2;
  state_->Trade().tradeIndex = 4;
  state_->Trade().tradeItemsA[0] = Item(1);
  state_->Trade().tradeMarksA[2] = {1, 1};
  state_->Trade().tradeMoneyA = 9;
  state_->ResetExchangeState();
  EXPECT_EQ(state_->Trade().tradeMode, 0);
  EXPECT_EQ(state_->Trade().tradeIndex, -1);
  EXPECT_EQ(int32_t{state_->Trade().tradeItemsA[0].itemId}, 0);
  EXPECT_EQ(state_->Trade().tradeMarksA[2].a, -1);
  EXPECT_EQ(state_->Trade().tradeMoneyA, 0u);
}

TEST_F(PocketsTest, MoneyAndAmmunitionMessagesStoreTheirFieldsAndRefuseShortOnes) {
  uint8_t msg107[28] = {};
  // The amount is 64 bits wide, low half at byte 12 and high half at byte 16: 1 and 0x89ABCDEF
  // give 0x189ABCDEF.
  PutLe32(msg107 + 12, 0x89ABCDEFu);
  PutLe32(msg107 + 16, 0x1u);
  state_->SetMoney(msg107, sizeof(msg107));
  EXPECT_EQ(state_->Pockets().money, 0x189ABCDEFll);
  state_->SetMoney(msg107, 19);
  EXPECT_EQ(state_->Pockets().money, 0x189ABCDEFll);
  uint8_t msg110[16] = {};
  msg110[12] = 3;
  // The slot byte is read as signed, so 0xFF becomes -1, which means no slot.
  msg110[13] = 0xFF;
  state_->Pockets().ammoSlot = 5;
  state_->SetTwoFlags(msg110, sizeof(msg110));
  EXPECT_EQ(state_->Pockets().ammoPocket, 3);
  EXPECT_EQ(state_->Pockets().ammoSlot, -1);
  msg110[13] = 10;
  // A length of 13 ends just before the slot byte, so the 10 in it is not taken.
  state_->SetTwoFlags(msg110, 13);
  EXPECT_EQ(state_->Pockets().ammoSlot, -1);
}

TEST_F(PocketsTest, LastItemMarkerIgnoresPocketlessIdsAndShowsTheSlotOtherwise) {
  state_->MarkLastItem(9800001, 4);
  EXPECT_EQ(state_->Display().displayState.itemCursorState.mode, 0);
  state_->MarkLastItem(8800001, 30);
  // A reference, not a copy: the checks below see every later change of the marker.
  const ItemCursorState& cursor = state_->Display().displayState.itemCursorState;
  EXPECT_EQ(cursor.mode, 1);
  EXPECT_EQ(int32_t{cursor.itemId}, 8800001);
  EXPECT_EQ(cursor.slot, 30);
  ASSERT_GE(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(MainNoticeLines.count - 1)), u"슬롯인덱스: 30");
  state_->ClearMarkIfReleased();  // mode 1: kept
  EXPECT_EQ(cursor.mode, 1);
  // Mode 2 is the released state; clearing it sets the id and the pocket tab to -1.
  state_->Display().displayState.itemCursorState.mode = 2;
  state_->ClearMarkIfReleased();
  EXPECT_EQ(cursor.mode, 0);
  EXPECT_EQ(int32_t{cursor.itemId}, -1);
  EXPECT_EQ(cursor.pocketTab, -1);
}

}  // namespace
}  // namespace vaelmoor
