/*
 * Checks two lookups that lean on the item database: whether an item may take an accessory id, and
 * an item's cooldown time and group. The fixture parses five hand-made item records first, and
 * each test then loads its own accessory record or cooldown file on top. The answers need both
 * sides, so an item id without a record is refused or gets 0.
 */
#include "gamedata/keyed_tables.h"

#include <gtest/gtest.h>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata_test_files.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class KeyedTablesTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetGameDataState();
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(0, 8015000).Field(4, 1), 0)
        .Add(test::ItemRecordWriter(0, 8025000).Field(4, 1), 0)
        .Add(test::ItemRecordWriter(0, 8035000).Field(4, 1), 0)
        .Add(test::ItemRecordWriter(0, 7925000).Field(4, 11), 0)
        .Add(test::ItemRecordWriter(6, 8800100), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  void TearDown() override { ResetGameDataState(); }
};

TEST_F(KeyedTablesTest, AccessoryPermissionsFollowTheItemClassBands) {
  // Byte 0 carries the id and the permission flags start at byte 8, where 2 and 255 both read as
  // true.
  std::array<uint8_t, 20> record{};
  record[0] = 77;  // accessory id 77
  record[8] = 2;   // permission 0
  record[9] = 0;   // permission 1
  record[10] = 255;
  BuildWeaponAccList({record});
  ASSERT_EQ(WeaponAccList().size(), 1u);
  EXPECT_TRUE(WeaponAccList()[0].permissions[0]);
  EXPECT_FALSE(WeaponAccList()[0].permissions[1]);
  EXPECT_TRUE(WeaponAccList()[0].permissions[2]);
  EXPECT_TRUE(IsItemAllowedInSlot(8015000, 77));
  EXPECT_FALSE(IsItemAllowedInSlot(8025000, 77));
  EXPECT_FALSE(IsItemAllowedInSlot(8035000, 77));  // outside class 1's bands
  EXPECT_TRUE(IsItemAllowedInSlot(7925000, 77));   // class 11, second band
  EXPECT_FALSE(IsItemAllowedInSlot(8015000, 78));
  EXPECT_FALSE(IsItemAllowedInSlot(8090120, 77));
}

TEST_F(KeyedTablesTest, CooldownsNeedTheItemRecordAndTakeTheFirstRow) {
  test::EtbWriter cool(3, 1);
  cool.TextColumn(u"A").IntColumn(u"B").IntColumn(u"C").IntColumn(u"D");
  cool.Set(0, 0, u"B", 8800100).Set(0, 0, u"C", 30).Set(0, 0, u"D", 2);
  // Rows 0 and 1 name the same item and the first one wins, so 30 and 2 are expected, not 99 and
  // 9.
  cool.Set(1, 0, u"B", 8800100).Set(1, 0, u"C", 99).Set(1, 0, u"D", 9);
  cool.Set(2, 0, u"B", 8800200).Set(2, 0, u"C", 40);
  cool.Save("spendcool.etb");
  ASSERT_TRUE(LoadItemCooldownTable(u"spendcool.etb"));
  EXPECT_EQ(GetItemCooldownTime(8800100), 30);
  EXPECT_EQ(GetItemCooldownGroup(8800100), 2);
  EXPECT_EQ(GetItemCooldownTime(8800200), 0);  // no item record
  EXPECT_EQ(GetItemCooldownTime(-1), 0);
  // A missing file still returns true and leaves the table empty, so the result alone does not say
  // that rows were read.
  EXPECT_TRUE(LoadItemCooldownTable(u"missing.etb"));
  EXPECT_TRUE(ItemCooldownTable().empty());
}

}  // namespace
}  // namespace vaelmoor
