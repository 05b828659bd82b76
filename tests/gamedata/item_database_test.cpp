/*
 * Feeds generated item, pet and pet-speech files to ItemDatabase and checks parsing, padding and
 * refusal of bad counts, then the lookups that choose a section by id. Item data goes in either
 * through LoadItemFile, which accepts plain and enciphered files, or straight through
 * ParseItemStream. The lookup tests share one set of records whose role fields hold telling
 * values, so an answer shows which section and field it came from. Pet speech goes into the global
 * database, so its test clears that table itself.
 */
#include "gamedata/item_database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "core/client_log.h"
#include "gamedata/file_cipher.h"
#include "gamedata_test_files.h"
#include "gui/item_drag_state.h"
#include "support/client_log_lines.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using test::ItemFileWriter;
using test::ItemRecordWriter;

// Each test gets its own database, so records do not carry over. Load skips the file system and
// the cipher and hands the bytes to the parser.
class ItemDatabaseTest : public test::ScratchDirTest {
 protected:
  void Load(const ItemFileWriter& file) {
    const auto bytes = file.Bytes();
    db.ParseItemStream(bytes.data(), bytes.size());
  }
  ItemDatabase db;
};

TEST_F(ItemDatabaseTest, FileCutInsideASectionPadsItsCountAndEmptiesTheRest) {
  ItemFileWriter file;
  // Section 0 announces three records but holds two, and a record in section 1 follows, so the cut
  // below affects a partial record, a missing one and a whole later section.
  file.Header(9, 0, 11)
      .Add(ItemRecordWriter(0, 8010001, u"Sword").Field(19, 500), 0)
      .Add(ItemRecordWriter(0, 8010002, u"Axe").Field(19, 700).Field(31, 1), 0)
      .Count(0, 3)
      .Add(ItemRecordWriter(1, 8110001, u"Shield"), 1);
  auto bytes = file.Bytes();
  // Cut inside the second record, after its name and first bytes.
  bytes.resize(200 + 4 + 163 + 80);
  test::WriteBytes("item.itm", bytes);
  ASSERT_EQ(db.LoadItemFile(u"item.itm"), 1);

  EXPECT_EQ(db.header[9][0], 11);
  const auto& s0 = db.Section<0>();
  ASSERT_EQ(s0.count(), 3u);
  EXPECT_EQ(ReadItemField(0, s0[0].bytes, 19), 500);
  EXPECT_EQ(std::u16string(s0[1].name), u"Axe");
  EXPECT_EQ(ReadItemField(0, s0[1].bytes, 19), 0);  // past the cut
  EXPECT_EQ(ReadItemField(0, s0[1].bytes, 31), 0);
  // The third record was announced but has no bytes, so it is present and all zero, which keeps
  // the count at 3.
  EXPECT_EQ(ReadItemField(0, s0[2].bytes, 1), 0);
  EXPECT_EQ(std::u16string(s0[2].name), u"");
  for (int s = 1; s < kItemSectionCount; ++s) {
    // Section 1 is asked for the shield that was in the file before the cut; the other sections
    // are asked for id 1.
    EXPECT_EQ(db.FindSectionBytes(s, s == 1 ? 8110001 : 1), nullptr) << s;
  }
  EXPECT_EQ(db.Section<1>().count(), 0u);
}

TEST_F(ItemDatabaseTest, EmptyAndNegativeCountsLeaveSectionsEmptyAndReplaceOldRecords) {
  ItemFileWriter first;
  first.Add(ItemRecordWriter(2, 9510001), 2);
  Load(first);
  ASSERT_EQ(db.Section<2>().count(), 1u);

  ItemFileWriter second;
  // Neither the negative count nor the zero one may disturb the reading position, or the ring in
  // section 3 would not be found.
  second.Count(0, -5).Count(1, 0).Add(ItemRecordWriter(3, 8210001, u"Ring"), 3);
  Load(second);
  EXPECT_EQ(db.Section<2>().count(), 0u);
  // A capacity of 0 shows that the old storage is given up, not just marked as unused.
  EXPECT_EQ(db.Section<2>().capacity(), 0u);
  ASSERT_EQ(db.Section<3>().count(), 1u);
  EXPECT_EQ(std::u16string(db.GetItemName(8210001)), u"Ring");
}

TEST_F(ItemDatabaseTest, CountsBeyondWhatASectionCanHoldAreRefused) {
  ItemFileWriter file;
  file.Count(17, 0x7FFFFFFF).Add(ItemRecordWriter(18, 7510005, u"Late"), 18);
  Load(file);
  EXPECT_EQ(db.Section<17>().count(), 0u);
  // The record of section 18 is in the file, yet it is not loaded: nothing after the refused count
  // is read.
  EXPECT_EQ(db.Section<18>().count(), 0u);
}

TEST_F(ItemDatabaseTest, CountsWithoutRecordsBehindThemPadOnlyWhatTheFileCouldHold) {
  // 300,000 records of section 0 fit its ids, but the file holds one: padding all of them took
  // seconds and 100 MB. The section keeps what the file's bytes could have held.
  ItemFileWriter file;
  file.Add(ItemRecordWriter(0, 8010001, u"Sword").Field(19, 500), 0).Count(0, 300000);
  const auto bytes = file.Bytes();
  g_ClientLog.Reset();
  db.ParseItemStream(bytes.data(), bytes.size());
  const auto log = test::ClientLogMessages();
  g_ClientLog.Disable();
  const auto& s0 = db.Section<0>();
  ASSERT_GE(s0.count(), 1u);
  // The file has 200 + 26 * 4 + 163 = 467 bytes, and 467 / 163 is 2, so at most 3 records may be
  // kept out of the 300,000 announced.
  EXPECT_LE(s0.count(), bytes.size() / 163 + 1);
  EXPECT_EQ(ReadItemField(0, s0[0].bytes, 19), 500);
  EXPECT_NE(db.FindSection0(8010001), nullptr);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find(u"item.itm: section 0 announces 300000 records"), std::u16string::npos);
}

TEST_F(ItemDatabaseTest, ListsGrowToTwiceTheirCountPlusOne) {
  ItemRecordArray<ItemRecord<17>> list;
  ItemRecord<17> record{};
  // A full list grows to 2 * count + 1, starting from 0: the first, second, fourth and eighth
  // appends raise the capacity to 1, 3, 7 and 15, and the others leave it alone.
  const uint32_t expected[] = {1, 3, 3, 7, 7, 7, 7, 15};
  for (uint32_t want : expected) {
    ASSERT_TRUE(list.Append(record));
    EXPECT_EQ(list.capacity(), want);
  }
  EXPECT_EQ(list.count(), 8u);
}

TEST_F(ItemDatabaseTest, PlainAndEncipheredFilesLoadAlikeAndStrayTempCopyGoes) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(8, 8690500, u"Lamp"), 8);
  test::WriteBytes("plain.itm", file.Bytes());
  // Stands for a copy left by an earlier run. Loading a plain file needs no temporary copy but
  // must still remove this one.
  test::WriteBytes("FCTemp", {1, 2, 3});
  ASSERT_EQ(db.LoadItemFile(u"plain.itm"), 1);
  EXPECT_NE(db.FindSection8(8690500), nullptr);
  EXPECT_FALSE(std::filesystem::exists("FCTemp"));

  test::WriteBytes("sealed.itm", file.Bytes());
  ASSERT_TRUE(FileCipher().EncipherInPlace(u"sealed.itm", kFileKindItem));
  // A fresh database, so the record found below can only come from the enciphered file.
  ItemDatabase other;
  ASSERT_EQ(other.LoadItemFile(u"sealed.itm"), 1);
  EXPECT_NE(other.FindSection8(8690500), nullptr);
  EXPECT_FALSE(std::filesystem::exists("FCTemp"));
}

TEST_F(ItemDatabaseTest, MissingOrDamagedFilesFailAndKeepTheLists) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(0, 8010001), 0);
  Load(file);
  EXPECT_EQ(db.LoadItemFile(nullptr), 0);
  EXPECT_EQ(db.LoadItemFile(u"missing.itm"), 0);
  test::WriteBytes("bad.itm", file.Bytes());
  FileCipher().EncipherInPlace(u"bad.itm", kFileKindSkill);  // wrong kind for an item file
  EXPECT_EQ(db.LoadItemFile(u"bad.itm"), 0);
  // After three failed loads the record parsed at the start is still there: a failure leaves the
  // old lists usable.
  EXPECT_EQ(db.Section<0>().count(), 1u);
  EXPECT_FALSE(std::filesystem::exists("FCTemp"));
}

TEST_F(ItemDatabaseTest, NameFillingAllUnitsReadsAsThirtyOneUnits) {
  const std::u16string full(31, u'x');
  ItemFileWriter file;
  // Field 3 comes right after the name in the file and holds 0x41, the letter A, so a read that
  // runs past the end of the name would make the text longer.
  file.Add(ItemRecordWriter(0, 8010001, full).Field(3, 0x41), 0);
  Load(file);
  EXPECT_EQ(std::u16string(db.GetItemName(8010001)), full);
}

// Records with recognisable role values in the sections the edge cases name.
class ItemLookupTest : public ItemDatabaseTest {
 protected:
  void SetUp() override {
    ItemFileWriter file;
    // These three header cells are the factors for the weighted totals: 3 and 5 in column 0, and 7
    // in column 2.
    file.Header(9, 0, 3).Header(8, 0, 5).Header(4, 2, 7);
    // Id 9350000 appears in sections 0 and 16 under different names, so the name returned tells
    // which section was asked.
    file.Add(ItemRecordWriter(0, 7991500, u"Cape").Field(27, 7).Field(31, 1), 0)
        .Add(ItemRecordWriter(0, 9350000, u"Orb").Field(27, 7), 0)
        .Add(ItemRecordWriter(0, 8010005, u"Blade").Field(27, 2).Field(19, 100).Field(4, 1), 0)
        .Add(ItemRecordWriter(8, 8690500, u"Hidden"), 8)
        .Add(ItemRecordWriter(8, 8610001, u"Boots").Field(19, 1), 8)
        .Add(ItemRecordWriter(16, 9350000, u"Other orb").Field(25, 7), 16)
        .Add(ItemRecordWriter(18, 7510000, u"Gem").Field(22, 1).Field(15, 9).Field(24, 9), 18)
        .Add(ItemRecordWriter(18, 7510001, u"Gem 2").Field(22, 1).Field(15, 9).Field(24, 9), 18)
        .Add(ItemRecordWriter(24, 9000050, u"Ticket"), 24)
        .Add(ItemRecordWriter(15, 9225000, u"Egg").Field(13, 42), 15)
        .Add(ItemRecordWriter(13, 9650000, u"Late S13").Field(6, 77).Field(7, 1), 13)
        .Add(ItemRecordWriter(6, 8800100, u"Potion").Field(5, 33), 6);
    Load(file);
  }
};

TEST_F(ItemLookupTest, NamesFollowTheDispatchBands) {
  // The record exists, as the next check shows, but its id lies outside the bands the name lookup
  // covers. A null name therefore does not prove that an item is missing.
  EXPECT_EQ(db.GetItemName(8690500), nullptr);
  EXPECT_NE(db.FindSection8(8690500), nullptr);
  EXPECT_EQ(std::u16string(db.GetItemName(9000050)), u"Ticket");
  EXPECT_EQ(db.GetItemName(9000500), nullptr);
  EXPECT_EQ(std::u16string(db.GetItemName(9350000)), u"Orb");  // S0, never S16
  EXPECT_EQ(std::u16string(db.GetItemName(9650000)), u"Late S13");
  EXPECT_EQ(db.GetItemName(-1), nullptr);
}

TEST_F(ItemLookupTest, VariantsOfTheDispatch) {
  // The cape holds 7 in field 27, just as the orb below does, and has field 31 set. The two false
  // answers thus come from its id band and not from its record.
  EXPECT_FALSE(db.IsItemKind7(7991500));  // short S0 band
  EXPECT_FALSE(db.IsItemFlagged(7991500));
  EXPECT_NE(db.GetItemName(7991500), nullptr);
  EXPECT_TRUE(db.IsItemKind7(9350000));
  // Both gems have the same field values, so the different answers for 7510000 and 7510001 depend
  // on the id alone.
  EXPECT_EQ(db.CheckItemUse(7510000), 0);  // early S18 test skips 7510000
  EXPECT_EQ(std::u16string(db.GetItemName(7510000)), u"Gem");
  EXPECT_EQ(db.CheckItemUse(7510001), 1);
  EXPECT_EQ(db.CheckItemUse(8010005), 2);
  EXPECT_EQ(std::u16string(db.GetNameForKind12(8010005)), u"Blade");
  EXPECT_EQ(db.GetNameForKind12(9350000), nullptr);
  // Two kinds of no answer: -1 for the orb, which has a record, and 0 for an id in the section 0
  // range without one.
  EXPECT_EQ(db.GetItemClassCode(9350000), -1);
  EXPECT_EQ(db.GetItemClassCode(8010099), 0);
  // S13's second band counts only for the lookups that include it.
  EXPECT_EQ(db.GetItemValueB(9650000), 77);
  EXPECT_EQ(db.GetItemValueA(9650000), -1);
}

TEST_F(ItemLookupTest, ValueAForPetBandsNeedsNoRecord) {
  // The first two ids have no record, and their values follow from the id alone; 9225000 takes 42
  // from field 13 of its section 15 record.
  EXPECT_EQ(db.GetItemValueA(9235000), 15);
  EXPECT_EQ(db.GetItemValueA(9215000), 10);
  EXPECT_EQ(db.GetItemValueA(9225000), 42);  // S15 record
  EXPECT_EQ(db.GetItemValueA(-3), 0);
  EXPECT_EQ(db.GetItemValueA(8010099), -1);
}

TEST_F(ItemLookupTest, WeightedTotalsUseHeaderColumnsAndMultipliers) {
  ItemData item{};
  item.itemId = 7510001;
  item.HeadValues[0] = 1;
  item.HeadValues[4] = 2;
  EXPECT_EQ(db.GetWeightedTotal(item), 7u * 80u);  // selector 9
  // A negative entry adds nothing: the total stays at 560 and does not drop or wrap around as an
  // unsigned value.
  item.HeadValues[1] = -4;
  EXPECT_EQ(db.GetWeightedTotal(item), 7u * 80u);
  item = ItemData{};
  item.itemId = 8010005;
  item.HeadValues[0] = 2;
  item.HeadValues[1] = 1;
  // 2 * 3 from row 9 plus 1 * 5 from row 8 gives 11.
  EXPECT_EQ(db.GetWeightedTotal(item), 2u * 3u + 1u * 5u);  // rows 9 and 8 of column 0
  item.itemId = 8310000;
  item.HeadValues[0] = 0;
  item.HeadValues[1] = 0;
  item.HeadValues[0] = 1;
  // No record with id 8310000 is loaded, so the id alone selects the header column: 1 * 7.
  EXPECT_EQ(db.GetWeightedTotal(item), 7u);  // column 2, row 4
  item.itemId = 5;
  // HeadValues[0] is still 1 here, so the zero comes from the id, which belongs to no weighted
  // group.
  EXPECT_EQ(db.GetWeightedTotal(item), 0u);
}

TEST_F(ItemLookupTest, FillSection6ValueOnlyForValuesBelowOne) {
  ItemData item{};
  item.itemId = 8800100;
  // ValueA starts at 0, which counts as unset, and takes 33 from field 5 of the potion's record.
  // The 4 set next is kept.
  db.FillSection6Value(item);
  EXPECT_EQ(item.ValueA, 33);
  item.ValueA = 4;
  db.FillSection6Value(item);
  EXPECT_EQ(item.ValueA, 4);
}

TEST(ItemPocketTest, PocketsByIdAndHeldItemReset) {
  struct Case {
    int32_t id;
    int32_t code;
    int32_t pocket;
  } cases[] = {{8099999, 1, -1}, {8099998, 1, 1}, {7510000, 1, 2}, {8800001, 2, 3},
               {8910001, 1, 4},  {9210000, 1, 5}, {-1, 1, -1},     {8010000, 0, -1}};
  // The second number is the code passed with the id. 8099999 has no pocket although its neighbour
  // 8099998 is in pocket 1, and a code of 0 gives -1 for an ordinary id.
  for (const Case& c : cases) EXPECT_EQ(GetItemPocket(c.id, c.code), c.pocket) << c.id;
  HeldItemRef = ItemDragRef{8010001, 2, 7};
  // The lookup has a side effect with code 7: besides returning -1 it clears the dragged item,
  // setting its id to -1 and its container and cell to 255.
  EXPECT_EQ(GetItemPocket(8010000, 7), -1);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldItemRef.container, 255);
  EXPECT_EQ(HeldItemRef.cell, 255);
}

TEST_F(ItemDatabaseTest, SetMembersShareTheKeyExceptForSpecialIds) {
  ItemFileWriter file;
  // Field 23 is the set key: three records have 5 and one has 6.
  file.Add(ItemRecordWriter(2, 9511001).Field(23, 5), 2)
      .Add(ItemRecordWriter(2, 9511002).Field(23, 6), 2)
      .Add(ItemRecordWriter(2, 9511612).Field(23, 5), 2)
      .Add(ItemRecordWriter(2, 9511003).Field(23, 5), 2);
  Load(file);
  std::vector<ItemRecord<2>> members;
  db.CollectSameSetItems(9511003, members);
  // The result follows file order, and the special id 9511612 is the middle member: it is
  // collected for others with its key, but asked for itself it gives just its own record.
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(ReadItemField(2, members[0].bytes, 1), 9511001);
  EXPECT_EQ(ReadItemField(2, members[2].bytes, 1), 9511003);
  members.clear();
  db.CollectSameSetItems(9511612, members);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(ReadItemField(2, members[0].bytes, 1), 9511612);
  members.clear();
  db.CollectSameSetItems(9511004, members);
  EXPECT_TRUE(members.empty());
}

TEST_F(ItemDatabaseTest, PetsLoadFromTheirTableAndUnpackValues) {
  test::EtbWriter pets(1, 10);
  for (const char16_t* c : {u"A", u"C", u"H", u"K", u"V", u"Z"}) pets.IntColumn(c);
  pets.TextColumn(u"B");
  // The name is longer than the record can take, and the check below expects it cut to 30 units.
  pets.Set(0, 0, u"A", 9210035).Set(0, 0, u"B", std::u16string(40, u'p')).Set(0, 0, u"H", 1);
  // Sub-rows are the pet's levels: 250 in sub-row 3 becomes levelV[3] = 2.5, a hundredth of the
  // number in the file, while K is taken over unchanged.
  pets.Set(0, 3, u"V", 250).Set(0, 9, u"K", 99).Set(0, 0, u"Z", 1);
  pets.Save("Pet.etb");
  ASSERT_EQ(db.LoadPetFile(u"Pet.etb"), 1);
  const PetRecord* pet = db.FindPet(9210035);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->petIndex, 3);
  EXPECT_FLOAT_EQ(pet->levelV[3], 2.5f);
  EXPECT_EQ(pet->levelK[9], 99);
  EXPECT_EQ(std::u16string(pet->name), std::u16string(30, u'p'));
  EXPECT_EQ(pet->constant, 1);
  EXPECT_EQ(db.GetItemPrice(9210035), 0u);
  EXPECT_FALSE(db.IsItemFlag2(9210035));
  EXPECT_EQ(db.CheckItemUse(9210035), 1);
  EXPECT_EQ(db.GetItemValueC(9210035), 1);
  // Writes into the stored record, so the pointer fetched earlier sees the result. The expected
  // numbers fit a split into bits: the low 5 give 15, the next three groups of 6 give 33, 35 and
  // 17, and 1 remains above them.
  db.UnpackPetValue(10689583, 9210035);
  const int32_t expected[5] = {1, 17, 35, 33, 15};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pet->unpacked[i], expected[i]);
  // Unlike a failed item load, a failed pet load empties the list, so the pet pointer must not be
  // used after this call.
  EXPECT_EQ(db.LoadPetFile(u"missing.etb"), 0);
  EXPECT_EQ(db.pets.count(), 0u);
}

TEST_F(ItemDatabaseTest, PetIdsAtTheIntLimitsGetAnIndexWithoutOverflow) {
  // INT32_MIN - 9210000 wraps to 2138273648 and INT32_MAX - 9210000 is 2138273647. Both give
  // 213827364 when divided by 10, whose low 16 bits are 0xBF24, so the two limits share an index.
  const int32_t ids[] = {INT32_MIN, INT32_MAX, 9210000, 9210035};
  // (id - 9210000) / 10 taken modulo 2^32, then cut to 16 bits.
  const uint16_t indices[] = {0xBF24, 0xBF24, 0, 3};
  test::EtbWriter pets(4, 10);
  pets.IntColumn(u"A");
  for (int32_t r = 0; r < 4; ++r) pets.Set(r, 0, u"A", ids[r]);
  pets.Save("Pet.etb");
  ASSERT_EQ(db.LoadPetFile(u"Pet.etb"), 1);
  ASSERT_EQ(db.pets.count(), 4u);
  for (uint32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(db.pets[r].id, ids[r]) << r;
    EXPECT_EQ(db.pets[r].petIndex, indices[r]) << r;
  }
}

TEST_F(ItemDatabaseTest, PetSpeechGoesToLevelGroupsAndAddsOnReload) {
  test::EtbWriter say(1, 10);
  say.IntColumn(u"B");
  for (const char16_t* c : {u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M"}) {
    say.TextColumn(c);
  }
  say.Set(0, 0, u"B", 7).Set(0, 0, u"C", u"hello").Set(0, 6, u"C", u"grown").Set(0, 2, u"M", u"m");
  say.Save("PetSay.etb");
  // LoadPetSayFile fills the global database and not the fixture's own, so the table is cleared
  // here and again at the end.
  auto& table = GetItemDatabase().PetSayTable;
  table.clear();
  ASSERT_EQ(LoadPetSayFile(u"PetSay.etb"), 1);
  // The pet index 7 from column B makes the table grow to 8 entries; those without a row stay
  // empty.
  ASSERT_EQ(table.size(), 8u);
  // Each text column has two lists, one per level group. Column C fills list 0 from sub-row 0 and
  // list 1 from sub-row 6; M is ten columns further, so its text from sub-row 2 goes to list 10 *
  // 2 + 0 = 20.
  EXPECT_EQ(table[7].lists[0], std::vector<std::u16string>{u"hello"});
  EXPECT_EQ(table[7].lists[1], std::vector<std::u16string>{u"grown"});
  EXPECT_EQ(table[7].lists[20], std::vector<std::u16string>{u"m"});
  EXPECT_TRUE(table[3].lists[0].empty());
  ASSERT_EQ(LoadPetSayFile(u"PetSay.etb"), 1);
  // The second load adds to the lists and does not replace them, so a caller that wants a clean
  // reload must clear the table first.
  EXPECT_EQ(table[7].lists[0].size(), 2u);
  table.clear();
}

}  // namespace
}  // namespace vaelmoor
