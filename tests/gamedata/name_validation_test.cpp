/*
 * Checks the name and text validators by their result codes: 1 accepts, and 0 or a negative number
 * gives the reason for refusal. The outcome depends on shared state, namely the service code page,
 * the two filter lists and the global string table, so the fixture sets up the lists and the table
 * and each test that validates names picks its code page first.
 */
#include "gamedata/name_validation.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "gamedata/gamedata_state.h"
#include "platform/code_page.h"
#include "support/scratch_dir.h"
#include "tables/string_tbl.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

// The reserved name is string-table text 100010.
class NameValidationTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetGameDataState();
    // The two texts of the row differ in case, which lets the tests show that the reserved name
    // comes from szText and is compared with case.
    test::TblFileBuilder()
        .Column(5, "nID")
        .Column(1, "kind")
        .Column(7, "szText")
        .Column(7, "szName")
        .Record()
        .U32(100010)
        .U8(0)
        .Text("Reserved")
        .Text("reserved")
        .WriteChart("tb_string.tbl");
    strings_ = std::make_unique<StringTbl>();
    g_pStringTbl = strings_.get();
    BuildChatFilterListFrom({"bad"});
    BuildNameFilterListFrom({"gm"});
  }
  void TearDown() override {
    // The global is a plain pointer into strings_, so it is cleared before the fixture destroys
    // the table.
    g_pStringTbl = nullptr;
    ResetGameDataState();
    SetServiceCodePage(949);
  }
  std::unique_ptr<StringTbl> strings_;
};

TEST_F(NameValidationTest, HangulNamesOnCodePage949) {
  SetServiceCodePage(949);
  // Seven syllables take two bytes each on code page 949, 14 in all: too long for ValidateName but
  // accepted by ValidateName2.
  const char16_t seven[] = u"\uAC00\uB098\uB2E4\uB77C\uB9C8\uBC14\uC0AC";
  EXPECT_EQ(ValidateName(seven, true, true), -2);
  EXPECT_EQ(ValidateName2(seven, true), 1);
  EXPECT_EQ(ValidateName(u"\uAC00\uB098\uB2E4\uB77C", true, true), 1);  // 8 bytes
  EXPECT_EQ(ValidateName(u"ab\u4E00", false, false), -4);               // Hanja
  EXPECT_EQ(ValidateName(u"ab\u00E9", false, false), -4);               // not in the code page
  EXPECT_EQ(ValidateName(u"a b", false, false), -4);
}

TEST_F(NameValidationTest, OrderOfTheTests) {
  SetServiceCodePage(1252);
  struct Case {
    const char16_t* name;
    bool filter;
    bool length;
    int expected;
  } cases[] = {
      {u"", false, false, 0},          {u"abc", false, true, -3},
      {u"abc", false, false, 1},       {u"xbadx", true, true, -1},
      {u"xbadx", false, true, 1},      {u"agmz", true, true, -1},
      {u"Reserved", false, false, -1}, {u"reserved", false, false, 1},
      {u"a!?", false, false, 1},       {u"abcdefghijklm", false, true, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidateName(c.name, c.filter, c.length), c.expected)
        << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
  }
  EXPECT_EQ(ValidateName2(u"abcdefghijklmnop", false), 1);
  EXPECT_EQ(ValidateName2(u"abc", false), -3);
}

TEST_F(NameValidationTest, WithoutAStringTableNoNameIsReserved) {
  SetServiceCodePage(1252);
  EXPECT_EQ(ValidateName(u"Reserved", false, false), -1);
  // Clearing the pointer alone turns the same name from -1 to 1, so the reserved name is looked up
  // at the time of the call.
  g_pStringTbl = nullptr;
  EXPECT_EQ(ValidateName(u"Reserved", false, false), 1);
}

TEST_F(NameValidationTest, CharacterRulesPerCodePage) {
  // In these cases -1 marks an accepted two-byte pair, 0 an accepted single character and 1 a
  // refusal. For example, 0x83 0x40 is a pair on code page 932, but 0x7F cannot be a trail byte
  // there, so 0x83 0x7F gives 1.
  EXPECT_EQ(NameCharRule949(0xB0, 0xA1), -1);
  EXPECT_EQ(NameCharRule949(0xCA, 0xA1), 1);
  EXPECT_EQ(NameCharRule950(0xA4, 0x40), -1);
  EXPECT_EQ(NameCharRule950(0xA2, 0x62), 1);
  EXPECT_EQ(NameCharRule932(0xB1, 0), 0);
  EXPECT_EQ(NameCharRule932(0xB0, 0), 1);
  EXPECT_EQ(NameCharRule932(0x83, 0x7F), 1);
  EXPECT_EQ(NameCharRule932(0x83, 0x40), -1);
  EXPECT_EQ(NameCharRule936(0xB0, 0xA1), -1);
  EXPECT_EQ(NameCharRule936(0xFE, 0x50), 1);
  EXPECT_EQ(NameCharRule874(0xA1, 0), 0);
  EXPECT_EQ(NameCharRule874(0xDF, 0), 1);
  EXPECT_EQ(NameCharRule1258(u'\u1EA0'), 0);
  EXPECT_EQ(NameCharRule1258(u'\u0300'), 1);
  EXPECT_EQ(NameCharRule949('Z', 0), 0);
}

TEST_F(NameValidationTest, NarrowTexts) {
  EXPECT_EQ(ValidateTextA("what?", false), -6);
  EXPECT_EQ(ValidateTextA("so bad", true), -1);
  EXPECT_EQ(ValidateTextA("so bad", false), 1);
  // Unlike an empty name, which gives 0, an empty narrow text is accepted.
  EXPECT_EQ(ValidateTextA("", true), 1);
}

TEST_F(NameValidationTest, EachRefusedResultHasItsText) {
  // These are the six results other than 1 that the tests above expect from the validators.
  const std::pair<int, int32_t> cases[] = {{0, 1022052},  {-1, 1022042}, {-2, 1022021},
                                           {-3, 1022022}, {-4, 100020},  {-6, 1022058}};
  for (const auto& [result, text] : cases) EXPECT_EQ(NameRefusalText(result), text) << result;
}

}  // namespace
}  // namespace vaelmoor
