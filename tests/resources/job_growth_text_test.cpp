/*
 * Checks how job values and growth steps are turned into a three-number record key, and how the
 * text or name of that record is returned. Each test writes a table whose records carry their own
 * key as text, loads it into the global pointer, and compares the returned text with the expected
 * key, so a failure shows which key was built. The growth text also asks the own-character port
 * for a byte when no step is set; the name and the second-line check work from their arguments
 * alone.
 */
#include "resources/job_growth_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/wide_text.h"
#include "resources/resource_services.h"
#include "support/own_growth_port_fake.h"
#include "support/scratch_dir.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"

namespace vaelmoor {
namespace {

struct Key {
  int8_t a, b, c;
};

// "a,b,c" as a record key.
Key ParseKey(const char* text) {
  // Read as int because %d writes an int, then narrowed to the key's 8-bit parts; the keys in the
  // tables below all fit.
  int a = 0, b = 0, k = 0;
  EXPECT_EQ(std::sscanf(text, "%d,%d,%d", &a, &b, &k), 3) << text;
  return {static_cast<int8_t>(a), static_cast<int8_t>(b), static_cast<int8_t>(k)};
}

class JobGrowthTextTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetTablesState();
    ResetResourcesState();
    SetOwnGrowthPort(&own_);  // the reset put the null port back
  }
  void TearDown() override {
    // The table is a global, so it is released here to keep its records from the next test.
    g_pJobGrowthTbl.reset();
    ResetTablesState();
    ResetResourcesState();
  }

  // One record per key; its second text names the key.
  void WriteGrowthTable(const std::vector<Key>& keys) {
    test::RecordFileWriter<TB_JOBGROWTH> writer(JobGrowthTbl::TextCells::kPositions);
    int32_t id = 1;
    for (const Key& k : keys) {
      TB_JOBGROWTH record{};
      record.nID = id++;
      record.c = k.a;
      record.f = k.b;
      record.j = k.c;
      // The name cell has an "n" in front of the key and the other cell does not, so a function
      // that reads the wrong cell is caught even when its key is right.
      writer.Add(record, {{4, "n" + Name(k)}, {8, Name(k)}});
    }
    // Made only to ask for the file name, so the table is written where Load will look for it.
    JobGrowthTbl probe;
    writer.Write(Utf16ToUtf8(probe.FileName()));
    g_pJobGrowthTbl = std::make_unique<JobGrowthTbl>();
    ASSERT_TRUE(g_pJobGrowthTbl->Load());
  }

  static std::string Name(const Key& k) {
    return std::to_string(k.a) + "," + std::to_string(k.b) + "," + std::to_string(k.c);
  }

  test::OwnGrowthPortFake own_;
};

TEST_F(JobGrowthTextTest, TheStepsAndTheOwnGrowthBytePickTheRecordKey) {
  struct Case {
    const char* what;
    int8_t j1, j2, j3, j4, branch;
    uint8_t growth_byte;
    const char* key;
  };
  // The last step set decides. Up to step 10 the third number is half the step rounded up, so 3
  // and 4 both give 2 and 10 gives 5, while the middle number is 1 for odd and 2 for even steps.
  // Steps 11 and 16 give the step less five, 6 and 11. Step 17 uses the first job value instead,
  // here 7.
  const Case cases[] = {
      {"no step, growth byte 0", 3, 0, 0, 0, 0, 0, "2,1,3"},
      {"no step, growth byte 1", 3, 0, 0, 0, 0, 1, "2,2,3"},
      {"no step, other growth byte", 3, 0, 0, 0, 0, 7, "2,0,3"},
      {"no step, growth byte 255", 3, 0, 0, 0, 0, 255, "1,0,3"},
      {"nothing at all", 0, 0, 0, 0, 0, 0, "0,0,0"},
      {"second step 4 on branch 2", 9, 4, 0, 0, 2, 0, "5,2,2"},
      {"second step 3, negative branch counts 0", 9, 3, 0, 0, -1, 0, "3,1,2"},
      {"third step 11", 9, 0, 11, 0, 0, 0, "5,3,6"},
      {"fourth step wins over the others", 9, 1, 2, 10, 0, 0, "6,2,5"},
      {"step 17 takes the first job value", 7, 0, 0, 17, 0, 0, "6,1,7"},
      {"step 16 above 15", 7, 0, 0, 16, 0, 0, "6,2,11"},
  };
  // The keys of all the cases go into one table, so a wrongly built key can find another case's
  // record and show its text.
  std::vector<Key> keys;
  for (const Case& c : cases) keys.push_back(ParseKey(c.key));
  WriteGrowthTable(keys);
  for (const Case& c : cases) {
    own_.growth_byte = c.growth_byte;
    std::u16string out;
    FormatJobGrowthText(out, c.j1, c.j2, c.j3, c.j4, c.branch);
    EXPECT_EQ(Utf16ToUtf8(out), c.key) << c.what;
  }
}

TEST_F(JobGrowthTextTest, AKeyNoRecordHasAndAMissingTableGiveNonData) {
  WriteGrowthTable({{2, 1, 3}});
  // The old text has to be replaced, not kept or added to, when nothing is found.
  std::u16string out = u"stale";
  FormatJobGrowthText(out, 4, 0, 0, 0, 0);
  EXPECT_EQ(out, u"NonData");
  g_pJobGrowthTbl.reset();
  out = u"stale";
  FormatJobGrowthText(out, 3, 0, 0, 0, 0);
  EXPECT_EQ(out, u"NonData");
  // A growth step set: the own character is not asked.
  own_.asked = 0;
  FormatJobGrowthText(out, 3, 2, 0, 0, 0);
  EXPECT_EQ(own_.asked, 0);
}

TEST_F(JobGrowthTextTest, TheJobNameTakesItsKeyFromTheLastGrowthStep) {
  struct Case {
    const char* what;
    uint8_t job_class, g1, g2, g3;
    const char* key;
  };
  // The key's first number tells which step decided: 1 for none, 3 for the first, 5 for the second
  // and 6 for the third. Step 12 gives a middle number of 3 on the second line and 2 otherwise,
  // which is why class 0 gets 3,2,7 where class 2 gets 3,3,7.
  const Case cases[] = {
      {"no step: the class alone", 4, 0, 0, 0, "1,0,4"},
      {"no step and no class", 0, 0, 0, 0, "0,0,0"},
      {"first step 3", 4, 3, 0, 0, "3,1,2"},
      {"second step 4 wins over the first", 4, 3, 4, 0, "5,2,2"},
      {"third step 10", 4, 1, 2, 10, "6,2,5"},
      {"step 18 takes the class", 7, 0, 0, 18, "6,2,7"},
      {"step 17 takes the class", 7, 0, 17, 0, "5,1,7"},
      {"step 12 is on the second line", 2, 12, 0, 0, "3,3,7"},
      {"step 16 is not", 2, 16, 0, 0, "3,2,11"},
      {"step 12 of class 0 is not either", 0, 12, 0, 0, "3,2,7"},
      // A new character's steps are 255 each: no step, as the growth text reads them.
      {"steps of 255 are none", 4, 255, 255, 255, "1,0,4"},
      {"a step of 255 after a set one is none", 4, 3, 255, 255, "3,1,2"},
  };
  // Some cases share a key, such as 1,0,4. Their records then hold equal texts, so it doesn't
  // matter which one is found.
  std::vector<Key> keys;
  for (const Case& c : cases) keys.push_back(ParseKey(c.key));
  WriteGrowthTable(keys);
  for (const Case& c : cases) {
    std::u16string out;
    FormatJobGrowthName(out, c.job_class, c.g1, c.g2, c.g3);
    EXPECT_EQ(Utf16ToUtf8(out), std::string("n") + c.key) << c.what;
  }
  g_pJobGrowthTbl.reset();
  std::u16string out = u"stale";
  FormatJobGrowthName(out, 4, 0, 0, 0);
  EXPECT_EQ(out, u"NonData");
}

// A set step decides alone: 11, 12 and 15 are on the second line, 10 and 16 are not, and the later
// 16 overrules an earlier 15. Without a step the class decides, with 6, 7 and 10 on the line and
// 11 off it. Class 0 is never on it here, even with step 12, and steps of 255 count as not set.
TEST(SecondJobLineTest, TheLastStepOrElseTheClassDecides) {
  EXPECT_TRUE(IsSecondJobLine(3, 11, 0, 0));
  EXPECT_TRUE(IsSecondJobLine(3, 1, 0, 15));
  EXPECT_FALSE(IsSecondJobLine(3, 15, 16, 0));
  EXPECT_FALSE(IsSecondJobLine(3, 0, 0, 10));
  EXPECT_TRUE(IsSecondJobLine(6, 0, 0, 0));
  EXPECT_TRUE(IsSecondJobLine(10, 0, 0, 0));
  EXPECT_FALSE(IsSecondJobLine(11, 0, 0, 0));
  EXPECT_FALSE(IsSecondJobLine(0, 12, 0, 0));
  EXPECT_TRUE(IsSecondJobLine(7, 255, 255, 255));
  EXPECT_TRUE(IsSecondJobLine(3, 12, 255, 255));
}

}  // namespace
}  // namespace vaelmoor
