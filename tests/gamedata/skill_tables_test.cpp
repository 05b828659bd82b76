/*
 * Writes skill, skill-count and help files into a scratch folder, loads them and checks the
 * resulting tables. AddSkill lays a skill out field by field in the order the loader reads them,
 * so both must change together. Besides whole files, plain and enciphered, the tests feed
 * truncated ones and counts larger than the content, where loading reports success but keeps only
 * what the format's rule allows.
 */
#include "gamedata/skill_tables.h"

#include <gtest/gtest.h>

#include "gamedata/file_cipher.h"
#include "gamedata/gamedata_state.h"
#include "gamedata_test_files.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class SkillTablesTest : public test::ScratchDirTest {
 protected:
  // The tables outlive a test, and the skill counters append on each load, so leftovers would
  // change the counts checked here.
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override { ResetGameDataState(); }
  // One skill entry with `rows` level rows.
  static void AddSkill(std::vector<uint8_t>& out, int32_t id, const std::u16string& name,
                       int rows) {
    using test::AddSkillField;
    // Fields are told apart by position alone: the second, -20, is read as value2 and the ninth,
    // 2.5, as coolDown.
    AddSkillField(out, u"3");
    AddSkillField(out, u"-20");
    AddSkillField(out, u"30");
    AddSkillField(out, u"4");
    std::u16string idText;
    for (char c : std::to_string(id)) idText.push_back(static_cast<char16_t>(c));
    AddSkillField(out, idText);
    AddSkillField(out, name);
    AddSkillField(out, u"1");
    AddSkillField(out, u"8");
    AddSkillField(out, u"2.5");
    AddSkillField(out, u"10");
    AddSkillField(out, u"11");
    // Written as a single digit, so rows must stay within 0 to 9; 10 would produce ':'.
    AddSkillField(out, std::u16string(1, static_cast<char16_t>(u'0' + rows)));
    for (int r = 0; r < rows; ++r) {
      AddSkillField(out, u"7");
      // Only the last of the 40 values differs, so finding 0.25 at index 39 shows that no value
      // was skipped or read twice.
      for (int k = 0; k < 40; ++k) AddSkillField(out, k == 39 ? u"0.25" : u"1");
    }
    // The description is a raw block of 256 bytes, not a field written by AddSkillField.
    std::vector<uint8_t> description(256, 0);
    description[0] = 'D';
    out.insert(out.end(), description.begin(), description.end());
    // The first of these sets switch14; 15 and 20 match the numbers in the names of value15 and
    // value20, which makes a shifted read easy to spot.
    for (const char16_t* v : {u"1", u"15", u"16", u"0", u"18", u"19", u"20"}) AddSkillField(out, v);
  }
};

TEST_F(SkillTablesTest, ScramblingRoundTrips) {
  uint8_t field[kScrambledFieldBytes];
  ScrambleTextField(u"Fireball", field);
  // A scrambler that did nothing would also survive the round trip, so the stored byte has to
  // differ.
  EXPECT_NE(field[0], 'F');
  UnscrambleTextField(field);
  EXPECT_EQ(TextFieldText(field), u"Fireball");
}

TEST_F(SkillTablesTest, PlainAndEncipheredSkillFilesLoad) {
  std::vector<uint8_t> file;
  test::AddSkillField(file, u"3");
  AddSkill(file, 101, u"Slash", 2);
  AddSkill(file, 102, u"Guard", 0);
  // A repeated id is kept as a third entry, but Find answers with the first one, "Slash".
  AddSkill(file, 101, u"Again", 0);
  test::WriteBytes("M000011.spr", file);
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  ASSERT_EQ(GetSkillTable().entries().size(), 3u);
  const SkillEntry* slash = GetSkillTable().Find(101);
  ASSERT_NE(slash, nullptr);
  EXPECT_EQ(std::u16string(slash->name), u"Slash");
  EXPECT_EQ(slash->value2, -20);
  EXPECT_FLOAT_EQ(slash->coolDown, 2.5f);
  ASSERT_EQ(slash->rows.size(), 2u);
  EXPECT_EQ(slash->rows[1].value, 7);
  EXPECT_FLOAT_EQ(slash->rows[1].values[39], 0.25f);
  EXPECT_EQ(slash->description[0], u'D');
  EXPECT_TRUE(slash->switch14);
  EXPECT_EQ(slash->value20, 20);
  const SkillEntry* guard = GetSkillTable().Find(102);
  ASSERT_NE(guard, nullptr);
  EXPECT_TRUE(guard->rows.empty());
  EXPECT_EQ(guard->value15, 15);
  EXPECT_EQ(GetSkillTable().Find(0), nullptr);

  // Without this, the entries found after the second load could be those of the first.
  GetSkillTable().Clear();
  ASSERT_TRUE(FileCipher().EncipherInPlace(u"M000011.spr", kFileKindSkill));
  // The same call reads the enciphered file; the caller does not say which form it has.
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  EXPECT_EQ(GetSkillTable().entries().size(), 3u);
  EXPECT_FALSE(std::filesystem::exists("FCTemp"));
}

TEST_F(SkillTablesTest, ShortFilesAndOversizedCountsStopAtTheEnd) {
  std::vector<uint8_t> file;
  test::AddSkillField(file, u"2");
  AddSkill(file, 201, u"Whole", 1);
  AddSkill(file, 202, u"Cut", 1);
  // Cuts into the end of the second skill. The unfinished entry is dropped and the whole one
  // before it stays.
  file.resize(file.size() - 100);
  test::WriteBytes("cut.spr", file);
  ASSERT_TRUE(GetSkillTable().Load(u"cut.spr"));
  EXPECT_EQ(GetSkillTable().entries().size(), 1u);

  GetSkillTable().Clear();
  std::vector<uint8_t> huge;
  // A count of two billion cannot fit the file, so not even the complete skill behind it is taken,
  // yet Load returns true. Only the missing file gives false here.
  test::AddSkillField(huge, u"2000000000");
  AddSkill(huge, 203, u"Lone", 0);
  test::WriteBytes("huge.spr", huge);
  ASSERT_TRUE(GetSkillTable().Load(u"huge.spr"));
  EXPECT_TRUE(GetSkillTable().entries().empty());
  EXPECT_FALSE(GetSkillTable().Load(u"missing.spr"));
}

TEST_F(SkillTablesTest, SkillCountersAppendAndRefuseCountsThatDoNotFit) {
  std::vector<uint8_t> file;
  test::AddSkillField(file, u"2");
  for (const char16_t* v : {u"101", u"5", u"102", u"9"}) test::AddSkillField(file, v);
  test::WriteBytes("skillcnt.cnt", file);
  ASSERT_TRUE(LoadSkillCountFile(u"skillcnt.cnt"));
  // Loading adds to the table instead of replacing it: 2 + 2 = 4 pairs.
  ASSERT_TRUE(LoadSkillCountFile(u"skillcnt.cnt"));
  EXPECT_EQ(GetSkillCountTable().pairs.count(), 4u);
  ASSERT_NE(GetSkillCountTable().Find(102), nullptr);
  EXPECT_EQ(GetSkillCountTable().Find(102)->count, 9);
  EXPECT_EQ(GetSkillCountTable().Find(-1), nullptr);

  std::vector<uint8_t> big;
  // Three pairs are promised and one is present. The whole file is refused, including the complete
  // pair for 301.
  test::AddSkillField(big, u"3");
  for (const char16_t* v : {u"301", u"1"}) test::AddSkillField(big, v);
  test::WriteBytes("big.cnt", big);
  ASSERT_TRUE(LoadSkillCountFile(u"big.cnt"));
  EXPECT_EQ(GetSkillCountTable().Find(301), nullptr);
  EXPECT_FALSE(LoadSkillCountFile(u"missing.cnt"));
}

TEST_F(SkillTablesTest, HelpTextsFillAtMostOneHundredFiftyEntries) {
  // The file has 200 rows for a table of 150, so row 149 is the last one used and row 199 must be
  // ignored. Columns A and P fill values 0 and 15, and Q the text.
  test::EtbWriter help(200, 1);
  help.IntColumn(u"A").IntColumn(u"P").TextColumn(u"Q");
  help.Set(0, 0, u"A", 5).Set(149, 0, u"P", 7).Set(3, 0, u"Q", std::u16string(500, u'h'));
  help.Set(199, 0, u"A", 9);
  help.Save("helpsay.etb");
  ASSERT_EQ(LoadHelpSay(u"helpsay.etb"), 1);
  EXPECT_EQ(HelpSayTable[0].values[0], 5);
  EXPECT_EQ(HelpSayTable[149].values[15], 7);
  EXPECT_EQ(std::u16string(HelpSayTable[3].text), std::u16string(500, u'h'));
  EXPECT_EQ(LoadHelpSay(u"missing.etb"), 0);
}

}  // namespace
}  // namespace vaelmoor
