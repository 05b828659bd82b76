/*
 * Fills the global list of box contents from rows of the select-box table and checks which rows
 * are taken, how their values arrive in the item records and how the list is cut and emptied. Rows
 * go straight into the table, without a file. The table, the records and the count are global, so
 * the game data is reset before and after each test.
 */
#include "gamedata/item_box_contents.h"

#include <gtest/gtest.h>

#include "gamedata/gamedata_state.h"
#include "gamedata/keyed_tables.h"

namespace vaelmoor {
namespace {

class ItemBoxContentsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override { ResetGameDataState(); }
  // Adds one row with fixed values that the first test finds again in the record: true as
  // HeadValue 1, 3 as Progress, 40 as ValueA and -1 as ExpireTime.
  static void Row(int32_t box, int32_t item, int32_t count) {
    SelectBoxRecord row;
    row.a = box;
    row.b = item;
    row.c = 99;  // not copied
    row.e = true;
    row.f = 3;
    row.h = count;
    row.j = 40;
    row.k = -1;
    SelectBoxTable().push_back(row);
  }
};

TEST_F(ItemBoxContentsTest, TheBoxsRowsFillTheRecordsInTableOrder) {
  Row(8856001, 8800011, 5);
  Row(8856002, 8800012, 1);  // another box
  Row(8856001, 1210005, 2);
  FillItemBoxContents(8856001);
  ASSERT_EQ(ItemBoxContentsCount(), 2);
  const ItemData& first = PocketItemRecords50526()[0];
  EXPECT_EQ(first.itemId, 8800011);
  EXPECT_EQ(first.HeadValue, 1);
  EXPECT_EQ(first.Progress, 3);
  EXPECT_EQ(first.Count, 5);
  EXPECT_EQ(first.ValueA, 40);
  EXPECT_EQ(first.ExpireTime, -1);
  EXPECT_EQ(PocketItemRecords50526()[1].itemId, 1210005);
  // The entry after the last filled one has id 0, so code that walks the records can tell where
  // the contents end.
  EXPECT_EQ(PocketItemRecords50526()[2].itemId, 0);
}

TEST_F(ItemBoxContentsTest, ANewFillEmptiesTheListAndKeepsAtMostTwentyOne) {
  // Ids run from 8800100 to 8800124. The first 21 are kept, so the last entry, index 20, holds
  // 8800120 and the other four rows are dropped.
  for (int32_t i = 0; i < 25; ++i) Row(8856003, 8800100 + i, 1);
  FillItemBoxContents(8856003);
  EXPECT_EQ(ItemBoxContentsCount(), 21);
  EXPECT_EQ(PocketItemRecords50526()[20].itemId, 8800120);
  FillItemBoxContents(8856999);  // no rows
  EXPECT_EQ(ItemBoxContentsCount(), 0);
  EXPECT_EQ(PocketItemRecords50526()[0].itemId, 0);
  // Filled again so that the call with box 0 has something to empty.
  FillItemBoxContents(8856003);
  FillItemBoxContents(0);
  EXPECT_EQ(ItemBoxContentsCount(), 0) << "ids below 1 leave the list empty";
  EXPECT_EQ(PocketItemRecords50526()[5].itemId, 0);
}

}  // namespace
}  // namespace vaelmoor
