/*
 * Checks the answers the cash shop adapter gives to item tooltips: counts, prices, bonuses and
 * package records. The fixture functions plant storage slots, catalogue entries and a hovered cell
 * in the shared shop state, and the adapter is then asked about them. The shop has to be open for
 * an answer; with it closed the queries tested here return false or 0.
 */
#include "features/cash_shop/cash_shop_adapter.h"

#include <gtest/gtest.h>

#include "features/cash_shop/cash_shop_catalogue_copy.h"
#include "tooltip_cash_shop_fixture.h"

namespace vaelmoor::test {
namespace {

class TooltipCashShopAdapterTest : public testing::Test {
 protected:
  void SetUp() override { OpenTooltipShop(); }
  void TearDown() override { CloseTooltipShop(); }
  // Constructed before SetUp opens the shop, so it has to look the shop up when asked and cannot
  // rely on one found at construction.
  CashShopAdapter port_;
};

TEST_F(TooltipCashShopAdapterTest, StorageCountsAreThoseOfTheScrolledSlotHoldingTheItem) {
  PutStorageSlot(13, 9010001, 4, 1, 1);
  // Row 2, cell 3 is slot 13, because a row holds five slots: 2 x 5 + 3. In the same way row 15,
  // cell 9 further down gives 84.
  HoverStorageCell(0, 2, 3, 9010001);
  int32_t count = -1;
  ASSERT_TRUE(port_.ListedItemCount(23, 9010001, 3, count));
  EXPECT_EQ(count, 4);
  // Another item in the slot, a cell past the list or another kind answer nothing.
  count = -1;
  EXPECT_FALSE(port_.ListedItemCount(23, 9010002, 3, count));
  EXPECT_FALSE(port_.ListedItemCount(23, 9010001, 10, count));
  EXPECT_FALSE(port_.ListedItemCount(25, 9010001, 3, count));
  // A refused query must leave the caller's count as it was.
  EXPECT_EQ(count, -1);
  // The hovered cell's lock byte and flag reach the tooltip's item copy.
  TooltipCashShopEntry entry;
  ASSERT_TRUE(port_.CurrentEntry(entry));
  EXPECT_EQ(entry.locked, 1);
  EXPECT_EQ(entry.options[19], 1);
  HoverStorageCell(0, 15, 9, 9010001);  // slot 84: past the 80 slots
  EXPECT_FALSE(port_.CurrentEntry(entry));
}

// The tooltip's bonus of the hovered storage slot: the slot's level bytes weighed, doubled for
// the listed item bands; nothing on the gift tab, without a hovered cell or with the shop closed.
TEST_F(TooltipCashShopAdapterTest, TheStorageBonusIsThatOfTheHoveredSlot) {
  // Slots 13 and 14 get the same levels, so the step from 22 to 44 is due to the item id alone.
  const int8_t levels[10] = {1, 0, -3, 0, 0, 0, 0, 0, 0, 2};
  PutStorageSlot(13, 9010001, 1, 0, 0);
  PutStorageLevels(13, levels);
  PutStorageSlot(14, 8150000, 1, 0, 0);
  PutStorageLevels(14, levels);
  HoverStorageCell(0, 2, 3, 9010001);
  EXPECT_EQ(port_.StorageItemBonus(), 22);
  HoverStorageCell(0, 2, 4, 8150000);
  EXPECT_EQ(port_.StorageItemBonus(), 44);
  HoverStorageCell(1, 2, 4, 8150000);
  EXPECT_EQ(port_.StorageItemBonus(), 0) << "the gift tab";
  HoverStorageCell(0, 2, 4, 0);
  EXPECT_EQ(port_.StorageItemBonus(), 0) << "no hovered cell";
  HoverStorageCell(0, 2, 4, 8150000);
  CloseTooltipShop();
  EXPECT_EQ(port_.StorageItemBonus(), 0) << "closed";
  // Opened again so that TearDown finds the shop as SetUp left it.
  OpenTooltipShop();
}

TEST_F(TooltipCashShopAdapterTest, GridCountsCountDaysForDayItems) {
  // Count and days are given different values, 3 and 30, so the answer tells which field was read;
  // here it is the count.
  PutListEntry(1111, 5, 9010003, 3, 30);
  HoverGridEntry(1111, 5, 9010003);
  int32_t count = 0;
  ASSERT_TRUE(port_.ListedItemCount(24, 9010003, 5, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(port_.SelectedItemId(), 9010003u);
  EXPECT_EQ(port_.GetItemPrice(9010003), 300);
  // Index 6 is neither hovered nor filled.
  EXPECT_FALSE(port_.ListedItemCount(24, 9010003, 6, count));
}

TEST_F(TooltipCashShopAdapterTest, PackagesKeepTheirBytesAcrossTheTwoRecords) {
  PutPackageRecord(1154, 7, 2, 8110005);
  FiveSlotRecord record;
  // List 2 of the port corresponds to sub-category 1154, where the record was stored at index 7.
  ASSERT_TRUE(port_.PackageRecord(2, 7, record));
  // Only the low 16 bits belong to wCount, so the rest of the word is masked off.
  EXPECT_EQ(record.lead & 0xFFFF, 2);
  EXPECT_EQ(record.entries[0][0], 8110005);
  // The fixture sets only the item id and the days; this 1 and the -1 below are values the entry
  // has from its initialisation.
  EXPECT_EQ(record.entries[0][1], 1);
  EXPECT_EQ(record.entries[0][3], -1);
  EXPECT_EQ(record.entries[0][5], 7);
  EXPECT_EQ(record.entries[1][0], 0);
  // An unknown list and an index beyond the list are refused, not clamped.
  EXPECT_FALSE(port_.PackageRecord(5, 7, record));
  EXPECT_FALSE(port_.PackageRecord(0, 300, record));
  // No item in the package is for the other sex.
  EXPECT_TRUE(port_.IsPackageUsable(record));
}

// The two record types share a byte layout, so small shop fields appear as parts of 32-bit words,
// and converting back must restore them.
TEST(CashShopPackageConversionTest, TheSharedRecordSeesTheShopFieldsInItsWords) {
  CashShopPackage package;
  package.wCount = 3;
  package.aEntries[4].nItemId = 8110009;
  package.aEntries[4].bFlag = 0x12;
  package.aEntries[4].wMark = 0x3456;
  package.aEntries[4].nBundle = -1;
  const FiveSlotRecord record = ToFiveSlotRecord(package);
  EXPECT_EQ(record.lead, 3);
  EXPECT_EQ(record.entries[4][0], 8110009);
  // In little-endian order bFlag 0x12 is byte 1 of the word and wMark 0x3456 its upper half, which
  // gives 0x34561200.
  EXPECT_EQ(record.entries[4][6], 0x34561200);
  // nBundle takes one byte, so -1 reads as 0xFF, and the other bytes of the word are not compared.
  EXPECT_EQ(record.entries[4][7] & 0xFF, 0xFF);
  const CashShopPackage back = ToCashShopPackage(record);
  EXPECT_EQ(back.wCount, 3);
  EXPECT_EQ(back.aEntries[4].wMark, 0x3456);
  EXPECT_EQ(back.aEntries[4].nBundle, -1);
}

TEST_F(TooltipCashShopAdapterTest, AClosedShopAnswersNothing) {
  // A matching slot and hover are set up first, so the refusal can only come from the closed shop.
  PutStorageSlot(0, 9010001, 2, 0, 0);
  HoverStorageCell(0, 0, 0, 9010001);
  CloseTooltipShop();
  int32_t count = 0;
  EXPECT_FALSE(port_.ListedItemCount(23, 9010001, 0, count));
  FiveSlotRecord record;
  EXPECT_FALSE(port_.PackageRecord(0, 0, record));
  OpenTooltipShop();
}

}  // namespace
}  // namespace vaelmoor::test
