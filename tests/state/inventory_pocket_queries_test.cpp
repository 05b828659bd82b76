// The pocket queries: usable cells by extension, counts, finds, free cells and price rates.
#include "state/inventory_pocket_queries.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/pocket_extension_port_fake.h"

namespace vaelmoor {
namespace {

// The queries are free functions without a state argument, so the fixture publishes its own state
// through g_pMyInfoState and takes it back before that state is destroyed.
class InventoryPocketQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_->loaded = 1;
    g_pMyInfoState = state_.get();
  }
  void TearDown() override { g_pMyInfoState = nullptr; }
  // Writes straight into the cell without asking whether it is usable, which lets the tests place
  // items past the end of a pocket. Pockets count from 1, cells from 0.
  void Put(int32_t pocket, int32_t cell, int32_t id, int16_t count = 1) {
    state_->ItemAt(pocket, cell)->itemId = id;
    state_->ItemAt(pocket, cell)->Count = count;
  }
  test::PocketExtensionPortFake extensions_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(InventoryPocketQueriesTest, OnlyUsableCellsAreCountedFoundOrFree) {
  Put(2, 30, 8210001, 30);  // beyond the 24 cells of pocket 2
  Put(3, 4, 8210001, 12);
  Put(5, 2, 8210001, 30);
  // 12 + 30 from pockets 3 and 5. The 30 in cell 30 of pocket 2 join only after the extension
  // below, which gives 72.
  EXPECT_EQ(CountItemInPockets(8210001), 42);
  EXPECT_FALSE(HasItemInPocket(2, 8210001));
  EXPECT_TRUE(HasItemInPocket(5, 8210001));
  EXPECT_FALSE(HasItemInPocket(4, 8210001));
  extensions_.counts[2] = 2;  // 36 cells now reach cell 30
  EXPECT_EQ(CountItemInPockets(8210001), 72);
  EXPECT_FALSE(HasItemInPocket(6, 8210001));
}

TEST_F(InventoryPocketQueriesTest, StacksOfOnePocketSumTheirUsableCellsFirstToLast) {
  Put(3, 2, 8890065, 7);
  Put(3, 9, 8890065, 5);
  Put(3, 30, 8890065, 40);  // beyond the 24 cells
  Put(4, 1, 8890065, 9);    // another pocket
  const PocketStacks stacks = CountItemStacksInPocket(3, 8890065);
  EXPECT_EQ(stacks.total, 12);
  EXPECT_EQ(stacks.firstCell, 2);
  EXPECT_EQ(stacks.lastCell, 9);
  // Empty cells are not an item's stacks; pockets outside 1..5 hold none.
  for (const auto& [pocket, item] : {std::pair{3, 0}, {0, 8890065}, {6, 8890065}}) {
    const PocketStacks none = CountItemStacksInPocket(pocket, item);
    EXPECT_EQ(none.total, 0) << pocket << " " << item;
    EXPECT_EQ(none.firstCell, -1);
    EXPECT_EQ(none.lastCell, -1);
  }
}

TEST_F(InventoryPocketQueriesTest, TheFreeCellOfPocketFivePassesOverThePetCell) {
  EXPECT_EQ(FindFreeSlotInPocket(5), 0);
  // Cell 0 is still empty but reserved for the pet, so the search moves on to cell 1.
  state_->Pockets().ReservedPetCell = 0;
  EXPECT_EQ(FindFreeSlotInPocket(5), 1);
  Put(1, 0, -5);  // a negative id is taken
  EXPECT_EQ(FindFreeSlotInPocket(1), 1);
  for (int32_t c = 0; c < 24; ++c) Put(4, c, 8910001);
  EXPECT_EQ(FindFreeSlotInPocket(4), -1);
  EXPECT_EQ(FindFreeSlotInPocket(99), 1);
  EXPECT_EQ(FindFreeSlotInPocket(0), -1);
}

TEST_F(InventoryPocketQueriesTest, TheLowestRateOfPocketFourIsPaid) {
  EXPECT_EQ(GetPriceRatePercent(), 100);
  Put(3, 0, 8999011);  // rate items elsewhere do nothing
  EXPECT_EQ(GetPriceRatePercent(), 100);
  // With two rate items in pocket 4 the lower rate applies alone; the rates are neither added nor
  // multiplied.
  Put(4, 0, 8999009);
  Put(4, 5, 8980154);
  EXPECT_EQ(GetPriceRatePercent(), 75);
}

TEST_F(InventoryPocketQueriesTest, SlotCountsFollowTheLowByteOfTheExtension) {
  // The low byte is read as signed and each step adds 6 cells to 24: 8 gives 72, 0x1FF gives -1
  // and so 18, 0x103 gives 3 and so 42. Pockets 0 and 10 below get the same 18 as a count of -1.
  const int32_t raw[] = {0, 8, 0x1FF, 0x103};
  const int32_t sizes[] = {24, 72, 18, 42};
  for (int i = 0; i < 4; ++i) {
    extensions_.counts[1] = raw[i];
    EXPECT_EQ(GetPocketSlotCount(1), sizes[i]) << raw[i];
  }
  EXPECT_EQ(GetPocketSlotCount(0), 18);
  EXPECT_EQ(GetPocketSlotCount(10), 18);
  extensions_.counts[3] = 0x7F;  // promises 786 cells: the walk still ends at 72
  // Cell 71 is the last of the 72 a pocket can hold, so the item is still counted.
  Put(3, 71, 8800001, 4);
  EXPECT_EQ(CountItemInPockets(8800001), 4);
}

}  // namespace
}  // namespace vaelmoor
