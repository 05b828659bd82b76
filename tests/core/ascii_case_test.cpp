/*
 * Checks the ASCII letter helpers and the record initialiser against fixed inputs. The case
 * changers work in place on zero-terminated text; the narrow ones return the byte length, the wide
 * upper-case one returns 0, and null is accepted by both kinds.
 */
#include "core/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

#include "core/five_slot_record.h"

namespace vaelmoor {
namespace {

TEST(AsciiCaseTest, LettersAreClassifiedByTheirAsciiRangeOnly) {
  struct Case {
    uint32_t code;
    int32_t kind;
  };
  // Each range is tested at both ends and just outside. 0x141 has 'A' in its low byte, so cutting
  // the code to eight bits would wrongly give 1.
  const Case cases[] = {{'A', 1}, {'Z', 1}, {'a', 2}, {'z', 2},  {'@', 0},  {'[', 0},
                        {'`', 0}, {'{', 0}, {'0', 0}, {0xC0, 0}, {0xE9, 0}, {0x41 + 0x100, 0}};
  for (const Case& c : cases) EXPECT_EQ(ClassifyAsciiLetter(c.code), c.kind) << c.code;
}

TEST(AsciiCaseTest, NarrowTextsChangeOnlyAsciiLettersAndGiveTheirLength) {
  // "Ab" then a double-byte character whose trail byte is 'A' (0x41), then "zZ".
  char text[] = "Ab\x82\x41zZ\xC4";
  // Bytes are counted, not characters: the double-byte character adds two to the seven.
  EXPECT_EQ(AsciiToLower(text), 7u);
  EXPECT_EQ(std::string(text), std::string("ab\x82\x61zz\xC4"))
      << "bytes above 127 stay; a trail byte in the letter range is a letter to this helper";
  char upper[] = "mIx3d-\xE9";
  EXPECT_EQ(AsciiToUpper(upper), 7u);
  EXPECT_EQ(std::string(upper), std::string("MIX3D-\xE9"));
  EXPECT_EQ(AsciiToLower(nullptr), 0u);
  char empty[] = "";
  EXPECT_EQ(AsciiToUpper(empty), 0u);
}

TEST(AsciiCaseTest, WideTextsChangeOnlyAsciiLetters) {
  char16_t text[] = u"File\u00C9Name\uFF21.SPR";
  AsciiToLowerW(text);
  EXPECT_EQ(std::u16string(text), u"file\u00C9name\uFF21.spr") << "full-width and accented stay";
  EXPECT_EQ(AsciiToUpperW(text), 0);
  EXPECT_EQ(std::u16string(text), u"FILE\u00C9NAME\uFF21.SPR");
  AsciiToLowerW(nullptr);
  EXPECT_EQ(AsciiToUpperW(nullptr), 0);
}

TEST(FiveSlotRecordTest, InitFillsEveryEntryAndKeepsTheLeadingWord) {
  FiveSlotRecord record;
  record.lead = 77;
  // Filling with 9 first exposes an element that Init leaves unwritten.
  for (auto& entry : record.entries) entry.fill(9);
  record.Init();
  EXPECT_EQ(record.lead, 77);
  const std::array<int32_t, 8> want = {0, 1, 0, -1, 0, 0, 0, 0};
  for (const auto& entry : record.entries) EXPECT_EQ(entry, want);
}

}  // namespace
}  // namespace vaelmoor
