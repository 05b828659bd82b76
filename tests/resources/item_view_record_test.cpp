/*
 * Checks the starting values of two plain records and which fields ItemViewRecord's Reset gives
 * back. Reset is not the same as making a new record: one group of fields survives it, and text
 * storage is reused.
 */
#include "resources/item_view_record.h"

#include <gtest/gtest.h>

#include "resources/shop_item_entry.h"

namespace vaelmoor {
namespace {

TEST(ItemViewRecordTest, TheResetClearsTheShownItemAndKeepsFieldsTwelveToSeventeen) {
  ItemViewRecord record;
  EXPECT_EQ(record.field01, 1u);
  EXPECT_EQ(record.field09, -1);
  EXPECT_TRUE(record.caption.empty());

  // Each field gets a value other than its default, arrays at a late place, so that a field Reset
  // forgets, or wrongly clears, shows up below.
  record.field01 = 5;
  record.itemId = 8010001;
  record.field04[10] = 9;
  record.field05[19] = 9;
  record.field09 = 3;
  record.field11 = 4;
  record.field12 = 1234;
  record.field13[0] = 'x';
  record.field14 = 7;
  record.field15 = record.field16 = record.field17 = 99;
  record.text18 = u"a long enough text to sit on the heap, not in the string itself";
  record.caption = u"Moor Blade";
  record.shownIds[5] = 8010002;
  record.field21[19] = 'y';
  record.field22 = 8;
  const size_t kept = record.text18.capacity();
  // The sixth shown id goes before itemId when it is set; with both at 0, as after the reset, the
  // answer is 0.
  EXPECT_EQ(record.SlotItemId(), 8010002u) << "the sixth id is shown in place of the item";

  record.Reset();
  EXPECT_EQ(record.field01, 1u);
  EXPECT_EQ(record.itemId, 0u);
  EXPECT_EQ(record.field04[10], 0);
  EXPECT_EQ(record.field05[19], 0);
  EXPECT_EQ(record.field09, -1);
  EXPECT_EQ(record.field11, 0);
  EXPECT_TRUE(record.text18.empty());
  EXPECT_TRUE(record.caption.empty());
  EXPECT_EQ(record.text18.capacity(), kept) << "the text keeps its storage";
  EXPECT_EQ(record.shownIds[5], 0u);
  EXPECT_EQ(record.field21[19], 0);
  EXPECT_EQ(record.field22, 0u);
  EXPECT_EQ(record.SlotItemId(), 0u);
  // Untouched by the reset.
  EXPECT_EQ(record.field12, 1234);
  EXPECT_EQ(record.field13[0], 'x');
  EXPECT_EQ(record.field14, 7);
  EXPECT_EQ(record.field15, 99u);
  EXPECT_EQ(record.field16, 99u);
  EXPECT_EQ(record.field17, 99u);
}

TEST(ItemViewRecordTest, TheProcessCopyStartsReset) {
  // These are the two fields checked above whose defaults are not zero, so a copy that was merely
  // zeroed would fail here. The test expects no earlier code in the process to have changed
  // ViewedItem.
  EXPECT_EQ(ViewedItem.field01, 1u);
  EXPECT_EQ(ViewedItem.field09, -1);
}

TEST(ShopItemEntryTest, ANewEntryReadsItsDefaultsInFieldOrder) {
  // Only field02 and field04 start at something other than zero, 1 and -1.
  const ShopItemEntry entry;
  EXPECT_EQ(entry.itemId, 0u);
  EXPECT_EQ(entry.field02, 1u);
  EXPECT_EQ(entry.field03, 0u);
  EXPECT_EQ(entry.field04, -1);
  EXPECT_EQ(entry.field05, 0u);
  EXPECT_EQ(entry.field06, 0u);
  EXPECT_EQ(entry.field07, 0u);
  EXPECT_EQ(entry.field08, 0u);
}

}  // namespace
}  // namespace vaelmoor
