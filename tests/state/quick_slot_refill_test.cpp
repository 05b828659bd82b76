/*
 * Checks how quick-slot cells are pointed at another stack when the pocket slot they refer to runs
 * out, and which messages that sends. Tests write stacks straight into the pockets of a
 * MyInfoState and cells into the fake slot banks, call a refill with the pocket slot that changed,
 * then read the cell and the messages collected in sent_. The last tests cover a pending swap held
 * in g_StateState, which is resolved from the pocket contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/field_state.h"
#include "gui/gui_state.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_message_builder.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/field_own_player_port_fake.h"
#include "support/quick_slots_port_fake.h"

namespace vaelmoor {
namespace {

using test::StateItem;

class QuickSlotRefillTest : public ::testing::Test {
 protected:
  QuickSlotRefillTest() {
    ResetGuiState();
    ResetStateState();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
  }
  ~QuickSlotRefillTest() override {
    // The send log is a raw pointer to sent_, so it is detached here, before the members are
    // destroyed.
    SetStateSendLog(nullptr);
    ResetStateState();
  }
  ItemData& Slot(int32_t pocket, int32_t index) { return *state_->ItemAt(pocket, index); }
  QuickSlotEntry& Cell(int32_t index) { return slots_.banks[QuickSlotsPort::kLive][index]; }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  test::QuickSlotsPortFake slots_;
};

TEST_F(QuickSlotRefillTest, AUsedUpStackMovesToTheHighestUnlockedStackOfItsFamily) {
  // The other stacks are 8843002, a locked 8843028 and two of 8843005. The locked one is passed
  // over although its id is the highest, so 8843005 is chosen, and of its slots 8 and 9 the lower.
  Slot(3, 4) = StateItem(8843013, 0);  // used up
  Slot(3, 6) = StateItem(8843002, 3);
  Slot(3, 7) = StateItem(8843028, 3, 1);  // locked
  Slot(3, 8) = StateItem(8843005, 3);
  Slot(3, 9) = StateItem(8843005, 2);  // the same id later: the lower slot wins
  Cell(8) = {8843013, 3, 4};           // row 1, column 2
  state_->RefillQuickSlots(4);
  // Unary plus yields a plain value, so the macro binds its reference parameters to a temporary
  // and not to the field itself.
  EXPECT_EQ(+Cell(8).itemId, 8843005);
  EXPECT_EQ(Cell(8).pocket, 3);
  EXPECT_EQ(Cell(8).slot, 8);
  ASSERT_EQ(sent_.size(), 1u);
  const std::vector<uint8_t>& m = sent_[0];
  ASSERT_EQ(m.size(), 28u);
  EXPECT_EQ(GetLe16(m.data() + 2), 168);
  // Row and column come from the cell index with six cells to a row: 8 = 1 * 6 + 2. The id, pocket
  // and slot that follow describe the new stack.
  EXPECT_EQ(GetLe16(m.data() + 12), 1);
  EXPECT_EQ(GetLe16(m.data() + 14), 2);
  EXPECT_EQ(GetLe32(m.data() + 16), 8843005u);
  EXPECT_EQ(GetLe16(m.data() + 20), 3);
  EXPECT_EQ(GetLe16(m.data() + 22), 8);
  // The cell now refers to slot 8, so a second call for slot 4 finds no cell to refill.
  state_->RefillQuickSlots(4);
  EXPECT_EQ(sent_.size(), 1u) << "a refilled slot needs nothing more";
}

TEST_F(QuickSlotRefillTest, TheSameIdComesFirstAndFamiliesWithoutStacksEmptyTheSlot) {
  Slot(3, 0) = StateItem(8825000, 0);
  // Slot 3 comes earlier and has the higher id, yet slot 5 wins because its id equals the one used
  // up.
  Slot(3, 3) = StateItem(8828000, 1);
  Slot(3, 5) = StateItem(8825000, 4);
  Cell(0) = {8825000, 3, 0};
  state_->RefillQuickSlots(0);
  EXPECT_EQ(Cell(0).slot, 5) << "the same id before the higher one";
  Slot(3, 1) = StateItem(8850031, 0);
  Cell(1) = {8850031, 3, 1};
  Slot(3, 2) = StateItem(8890500, 0);
  Cell(2) = {8890500, 3, 2};
  state_->RefillQuickSlots(1);
  state_->RefillQuickSlots(2);
  EXPECT_EQ(+Cell(1).itemId, -1);
  EXPECT_EQ(+Cell(2).itemId, -1) << "family 6 only takes the same id";
  EXPECT_EQ(sent_.size(), 1u) << "emptied without a message";
  state_->RefillQuickSlots(-1);
  state_->RefillQuickSlots(500);
  EXPECT_EQ(sent_.size(), 1u) << "slots outside the pocket are ignored";
}

TEST_F(QuickSlotRefillTest, ThePetFoodSlotFollowsItsStackAndIsSentEvenEmpty) {
  Slot(5, 2) = StateItem(7810150, 0);
  // 7810120 is a different and lower id than 7810150, and is still accepted as the replacement.
  Slot(5, 6) = StateItem(7810120, 2);
  Cell(20) = {7810150, 5, 2};
  state_->RefillPetFoodSlot(2);
  EXPECT_EQ(+Cell(20).itemId, 7810120);
  EXPECT_EQ(Cell(20).slot, 6);
  Slot(5, 6) = StateItem(7810120, 0);
  state_->RefillPetFoodSlot(6);
  EXPECT_EQ(+Cell(20).itemId, -1);
  ASSERT_EQ(sent_.size(), 2u);
  // Cell 20 is row 3, column 2. An emptied pet food cell is reported with -1 as its id and 0xFFFF
  // as its pocket, unlike the emptied pocket-3 cells above, which send nothing.
  EXPECT_EQ(GetLe16(sent_[1].data() + 12), 3);
  EXPECT_EQ(GetLe16(sent_[1].data() + 14), 2);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent_[1].data() + 16)), -1);
  EXPECT_EQ(GetLe16(sent_[1].data() + 20), 0xFFFF);
}

// A potion on the pet food cell keeps its place when the pet-food pocket's slot of the same
// index is empty.
TEST_F(QuickSlotRefillTest, APocket3ItemOnThePetFoodCellIsLeftAlone) {
  Cell(20) = {8843001, 3, 4};
  state_->RefillPetFoodSlot(4);
  EXPECT_EQ(+Cell(20).itemId, 8843001);
  EXPECT_TRUE(sent_.empty());
}

// The second set shown (table B with the player's second-set flag on, table C otherwise) is
// refilled with the main table, its messages carry the flag, and it knows no family 7.
TEST_F(QuickSlotRefillTest, TheSecondSetShownIsRefilledWithItsFlag) {
  test::FieldOwnPlayerPortFake player;
  for (const bool on : {true, false}) {
    sent_.clear();
    player.player = FieldOwnPlayer{};
    player.player->soulForm = on ? 1 : 0;
    const int32_t shown = on ? QuickSlotsPort::kBackup : QuickSlotsPort::kSecondBar;
    const int32_t hidden = on ? QuickSlotsPort::kSecondBar : QuickSlotsPort::kBackup;
    // Stacks and cells are written again on each pass, because the first pass has already moved
    // the cells to slot 6.
    Slot(3, 4) = StateItem(8843013, 0);
    Slot(3, 6) = StateItem(8843002, 3);
    Slot(3, 10) = StateItem(8850031, 0);
    slots_.banks[shown][13] = {8843013, 3, 4};  // row 2, column 1
    slots_.banks[hidden][13] = {8843013, 3, 4};
    slots_.banks[shown][3] = {8850031, 3, 10};
    Cell(0) = {8843013, 3, 4};
    state_->RefillQuickSlots(4);
    state_->RefillQuickSlots(10);
    EXPECT_EQ(Cell(0).slot, 6) << on;
    EXPECT_EQ(slots_.banks[shown][13].slot, 6) << on;
    EXPECT_EQ(slots_.banks[hidden][13].slot, 4) << "the set not shown stays " << on;
    EXPECT_EQ(+slots_.banks[shown][3].itemId, 8850031) << "family 7 is the main table's only";
    // The first message is for main cell 0 and the second for cell 13 of the shown set (13 = 2 * 6
    // + 1); the call for slot 10 sends none.
    ASSERT_EQ(sent_.size(), 2u) << on;
    EXPECT_EQ(GetLe16(sent_[1].data() + 12), 2);
    EXPECT_EQ(GetLe16(sent_[1].data() + 14), 1);
    for (const auto& m : sent_) EXPECT_EQ(m[24], on ? 1 : 0) << on;
  }
}

// A pending pocket-3 swap is resolved once the pocket shows the two items exchanged: the quick
// slot on the second cell takes the first item, and both cells are forgotten.
TEST_F(QuickSlotRefillTest, APendingSwapMovesItsQuickSlotOnceThePocketShowsIt) {
  auto& [first, second] = g_StateState.pendingSwap;
  first.Set(8843002, 3, 1);
  second.Set(8843005, 3, 6);
  Cell(4) = {8843005, 3, 6};
  Slot(3, 1) = StateItem(8843002, 3);
  Slot(3, 6) = StateItem(8843005, 3);
  EXPECT_FALSE(state_->ResolvePendingSwap()) << "not exchanged yet";
  EXPECT_EQ(+first.itemId, 8843002);
  // Slot 6 now holds 8843002, so the cell keeps its slot number and takes the new id.
  Slot(3, 1) = StateItem(8843005, 3);
  Slot(3, 6) = StateItem(8843002, 3);
  EXPECT_TRUE(state_->ResolvePendingSwap());
  EXPECT_EQ(+Cell(4).itemId, 8843002);
  EXPECT_EQ(Cell(4).slot, 6);
  EXPECT_EQ(+first.itemId, -1);
  EXPECT_EQ(second.cell, 255);
  EXPECT_FALSE(state_->ResolvePendingSwap()) << "nothing pending";
  EXPECT_TRUE(sent_.empty());
  // Without a quick slot on the cell the swap is forgotten but not counted.
  first.Set(8843005, 3, 7);
  second.Set(8843002, 3, 8);
  Slot(3, 7) = StateItem(8843002, 3);
  Slot(3, 8) = StateItem(8843005, 3);
  EXPECT_FALSE(state_->ResolvePendingSwap());
  EXPECT_EQ(+second.itemId, -1);
}

// The pocket-3 message that resolves a swap still stores its ammunition place.
TEST_F(QuickSlotRefillTest, APocketThreeMessageThatResolvesASwapKeepsItsAmmunitionPlace) {
  auto& [first, second] = g_StateState.pendingSwap;
  first.Set(8843002, 3, 1);
  second.Set(8843005, 3, 6);
  Cell(4) = {8843005, 3, 6};
  test::StateMessage m(104, 1528);
  // Slot n has its id at 12 + 4n and its count at 300 + 2n, so slot 6 uses offsets 36 and 312. The
  // contents are already exchanged, which lets SetPocket3 resolve the swap while it handles the
  // message.
  m.I32(12 + 4 * 1, 8843005).U16(300 + 2 * 1, 3).I32(12 + 4 * 6, 8843002).U16(300 + 2 * 6, 3);
  m.U8(1092, 3).U8(1093, 4);
  state_->SetPocket3(m.data(), m.size());
  EXPECT_EQ(+Cell(4).itemId, 8843002) << "the swap is resolved";
  EXPECT_EQ(state_->Pockets().ammoPocket, 3);
  EXPECT_EQ(state_->Pockets().ammoSlot, 4);
}

}  // namespace
}  // namespace vaelmoor
