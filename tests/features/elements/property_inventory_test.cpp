/*
 * Loads property files, plain and enciphered, into ten tables of 15 values and checks what the
 * chance lookups return. The first five tables serve weapons and the next five armour, one per
 * element from 1 to 5; a level from 0 to 10 is found at value 4 + level. A load overwrites just
 * the values the file holds, so what earlier loads wrote remains beside them. Several tests depend
 * on this or on the zeros of a new inventory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "elements_test_fixture.h"
#include "gamedata/file_cipher.h"
#include "platform/file_io.h"

namespace vaelmoor::test {
namespace {

using PropertyInventoryTest = ElementsTest;

TEST_F(PropertyInventoryTest, StartsClearedWithoutFiles) {
  EXPECT_EQ(inventory_->rolledElement, 0);
  EXPECT_EQ(inventory_->lastElement, -1);
  EXPECT_EQ(inventory_->lastLevel, -1);
  EXPECT_EQ(inventory_->IconSprite(), nullptr);
  for (int32_t e = 1; e <= 5; ++e)
    for (int32_t l = 0; l <= 10; ++l) {
      EXPECT_EQ(inventory_->WeaponChance(e, l), 0);
      EXPECT_EQ(inventory_->ArmorChance(e, l), 0);
    }
  EXPECT_FALSE(inventory_->LoadPropertyFile(nullptr));
  EXPECT_FALSE(inventory_->LoadPropertyFile(u"missing.pms"));
}

TEST_F(PropertyInventoryTest, ReadsTheTablesOfAPlainFile) {
  std::vector<std::vector<int32_t>> records;
  // Record r runs from 100 * r to 100 * r + 14, so a result such as 211 names its record (2) and
  // its value (11).
  for (int32_t r = 0; r < 10; ++r) records.push_back(Ramp(100 * r));
  WriteFileBytes("minsick.pms", PropertyFile(10, records));
  ASSERT_TRUE(inventory_->LoadPropertyFile(u"minsick.pms"));
  // Element 3 level 7 weapon: value 11 of record 2; element 5 level 10 armour: value 14 of 9.
  EXPECT_EQ(inventory_->WeaponChance(3, 7), 211);
  EXPECT_EQ(inventory_->ArmorChance(5, 10), 914);
  // Level 0 is value 4; the four values before it belong to no level.
  EXPECT_EQ(inventory_->WeaponChance(1, 0), 4);
  EXPECT_EQ(inventory_->Table(4).values[0], 400);
  EXPECT_FALSE(std::filesystem::exists(FileCipher::kTempName));
}

TEST_F(PropertyInventoryTest, OutsideTheTablesTheChanceIsZero) {
  std::vector<std::vector<int32_t>> records;
  // Every value is at least 1000, so a zero below can come only from the range check and not from
  // a table.
  for (int32_t r = 0; r < 10; ++r) records.push_back(Ramp(1000));
  WriteFileBytes("minsick.pms", PropertyFile(10, records));
  ASSERT_TRUE(inventory_->LoadPropertyFile(u"minsick.pms"));
  const struct {
    int32_t element, level;
  } cases[] = {{0, 3}, {6, 3}, {-1, 3}, {3, -1}, {3, 11}, {9, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(inventory_->WeaponChance(c.element, c.level), 0) << c.element << " " << c.level;
    EXPECT_EQ(inventory_->ArmorChance(c.element, c.level), 0) << c.element << " " << c.level;
  }
}

TEST_F(PropertyInventoryTest, ShortCountsAndFilesKeepTheRest) {
  // Five records fill the weapon tables only.
  std::vector<std::vector<int32_t>> five;
  // Level 0 of each weapon table becomes 10 + 4 = 14, while the armour tables stay at zero.
  for (int32_t r = 0; r < 5; ++r) five.push_back(Ramp(10));
  WriteFileBytes("five.pms", PropertyFile(5, five));
  ASSERT_TRUE(inventory_->LoadPropertyFile(u"five.pms"));
  EXPECT_EQ(inventory_->WeaponChance(5, 0), 14);
  EXPECT_EQ(inventory_->ArmorChance(1, 0), 0);

  // A count promising more than the file holds stops at its end: record 1 is cut after four
  // values, the rest keep what they had.
  auto cut = PropertyFile(10, {Ramp(50), Ramp(60)});
  // Four bytes of count, 60 for the whole of record 0 (15 values of 4 bytes) and 16 for the first
  // four values of record 1.
  cut.resize(4 + 60 + 16);
  WriteFileBytes("cut.pms", cut);
  ASSERT_TRUE(inventory_->LoadPropertyFile(u"cut.pms"));
  EXPECT_EQ(inventory_->Table(0).values[14], 64);
  EXPECT_EQ(inventory_->Table(1).values[3], 63);
  // Value 4 is the first one missing from the file, so it still holds the 14 from five.pms.
  EXPECT_EQ(inventory_->Table(1).values[4], 14);
  EXPECT_EQ(inventory_->Table(2).values[4], 14);
}

TEST_F(PropertyInventoryTest, RecordsPastTheTenTablesAreIgnored) {
  std::vector<std::vector<int32_t>> records;
  for (int32_t r = 0; r < 12; ++r) records.push_back(Ramp(r));
  WriteFileBytes("many.pms", PropertyFile(12, records));
  ASSERT_TRUE(inventory_->LoadPropertyFile(u"many.pms"));
  // Armour for element 5 is table 9, the last one; records 10 and 11 must not spill into it.
  EXPECT_EQ(inventory_->ArmorChance(5, 10), 9 + 14);
}

TEST_F(PropertyInventoryTest, AnEncipheredFileIsReadInMemory) {
  std::vector<std::vector<int32_t>> records;
  for (int32_t r = 0; r < 10; ++r) records.push_back(Ramp(7 * r));
  WriteFileBytes("sealed.pms", PropertyFile(10, records));
  ASSERT_TRUE(FileCipher().EncipherInPlace(u"sealed.pms", kFileKindPropertyInventory));
  ASSERT_TRUE(inventory_->LoadPropertyFile(u"sealed.pms"));
  // Element 3 is record 2 with base 7 * 2 = 14, and level 7 is value 11, the same result a plain
  // file gives.
  EXPECT_EQ(inventory_->WeaponChance(3, 7), 14 + 11);
  EXPECT_FALSE(std::filesystem::exists(FileCipher::kTempName));
}

TEST_F(PropertyInventoryTest, ADamagedEncipheredFileIsRefused) {
  WriteFileBytes("sealed.pms", PropertyFile(1, {Ramp(5)}));
  ASSERT_TRUE(FileCipher().EncipherInPlace(u"sealed.pms", kFileKindPropertyInventory));
  auto bytes = *ReadFileBytes("sealed.pms");
  // Changing one byte is enough for the whole file to be refused. Had record 0 been taken in, the
  // chance below would be 5 + 4 = 9.
  bytes.back() ^= 0xFF;
  WriteFileBytes("sealed.pms", bytes);
  EXPECT_FALSE(inventory_->LoadPropertyFile(u"sealed.pms"));
  EXPECT_EQ(inventory_->WeaponChance(1, 0), 0);
}

TEST_F(PropertyInventoryTest, CreationReplacesTheInstanceAndReleaseEndsIt) {
  // Written before the new instance is created, because inventory_ must not be used once it has
  // been replaced.
  inventory_->rolledElement = 3;
  PropertyInventory& fresh = CreatePropertyInventory();
  EXPECT_EQ(GetPropertyInventory(), &fresh);
  EXPECT_EQ(fresh.rolledElement, 0);
  ReleasePropertyInventory();
  EXPECT_EQ(GetPropertyInventory(), nullptr);
  // Drops the pointer to the replaced instance. TearDown releases once more, so a release without
  // an instance has to be harmless.
  inventory_ = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
