/*
 * Tests two ways of screening text. The chat and name filters are free functions over global
 * newline-separated byte lists, built from configured words and then searched or used to mask a
 * line; the lists must be built before a search can find anything. WordFilter is an object that
 * loads four lists from a file and answers by id, by text contained in a line or by whole name.
 * Both fixtures reset the global game data around each test, and digit masking needs no list.
 */
#include "gamedata/word_filter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/gamedata_state.h"
#include "gamedata_test_files.h"
#include "platform/code_page.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class ChatFilterTest : public ::testing::Test {
 protected:
  // The lists are global, so a list built by an earlier test would otherwise stay in force. Code
  // page 949 is the Korean double-byte set.
  void SetUp() override {
    ResetGameDataState();
    SetServiceCodePage(949);
  }
  void TearDown() override { ResetGameDataState(); }
  // The capacity is passed on as given and is independent of the real 256 bytes, so tests can try
  // limits that are too small or out of range. The zeroed buffer and the size - 1 copy keep the
  // text terminated.
  static std::string Filter(const char* text, int32_t capacity) {
    char buffer[256] = {};
    std::strncpy(buffer, text, sizeof(buffer) - 1);
    return FilterChatTextA(buffer, capacity);
  }
};

// The word-list step builds each list once, from the words the configuration handed over.
TEST_F(ChatFilterTest, ListsAreBuiltOnceFromTheHandedWords) {
  SetChatFilterWords({"foo", "$skip", "bar"});
  SetNameFilterWords({"gm"});
  // Handing over words only stores them; the list stays empty until the build call. Entries
  // starting with '$' are left out, and each kept word ends in a newline.
  EXPECT_EQ(ChatFilterList(), "");
  BuildChatFilterList();
  BuildNameFilterList();
  EXPECT_EQ(ChatFilterList(), "foo\nbar\n");
  EXPECT_EQ(NameFilterList(), "gm\n");
  SetChatFilterWords({"later"});
  BuildChatFilterList();
  EXPECT_EQ(ChatFilterList(), "foo\nbar\n");
}

TEST_F(ChatFilterTest, FilteredWordsBecomeMasksInTheStrippedLine) {
  BuildChatFilterListFrom({"foo"});
  // Separators are dropped before matching, so the line becomes "abfoocd" and the word is replaced
  // by four asterisks whatever its length. The spaces are lost only when something matched.
  EXPECT_EQ(Filter("ab foo cd", 57), "ab****cd");
  EXPECT_EQ(Filter("one f.o.o two", 57), "one****two");
  EXPECT_EQ(Filter("nothing here", 57), "nothing here");  // unchanged, spaces kept
  EXPECT_EQ(Filter("foofoo", 57), "********");
}

TEST_F(ChatFilterTest, TooSmallCapacityRemovesTheWordAndResultsStayInTheBuffer) {
  BuildChatFilterListFrom({"foo"});
  // The masked line "ab****cd" needs 8 bytes and does not fit in 6, so the word is cut out
  // instead.
  EXPECT_EQ(Filter("abfoocd", 6), "abcd");
  EXPECT_EQ(Filter("abcdefghfoo", 8), "abcdefg");  // cut to capacity - 1 bytes
  // A capacity of 0 or 40000 is out of range and returns the line untouched, filtered word
  // included.
  EXPECT_EQ(Filter("ab foo", 0), "ab foo");
  EXPECT_EQ(Filter("ab foo", 40000), "ab foo");
}

TEST_F(ChatFilterTest, WordFoundInsideItsOwnMaskEnds) {
  // Masking "x" writes "****", which contains "**". Replacing that again would produce another
  // mask to match, so the search must end here with a single mask.
  BuildChatFilterListFrom({"**", "x"});
  // "*" is a separator, so "**" can only meet the masks the filter writes itself.
  EXPECT_EQ(Filter("axb", 57), "a****b");
}

TEST_F(ChatFilterTest, FindRulesForListsAndPositions) {
  // Only "bad" and "z" become usable chat words: a leading ';' or '$' drops an entry, a tab ends
  // the word, and an empty entry must not match everything.
  BuildChatFilterListFrom({";comment", "$skip", "bad\tsecond field", "", "z"});
  BuildNameFilterListFrom({"gm"});
  EXPECT_EQ(FindFilteredWord("so b-a_d"), 1);
  EXPECT_EQ(FindFilteredWord("comment"), 0);
  EXPECT_EQ(FindFilteredWord("skip"), 0);
  EXPECT_EQ(FindFilteredWord("second"), 0);
  EXPECT_EQ(FindFilteredWord("abz"), 0);  // a one-byte word at the very end is not tried
  EXPECT_EQ(FindFilteredWord("zab"), 1);
  EXPECT_EQ(FindFilteredWord(nullptr), 0);
  EXPECT_EQ(FindFilteredName("a g.m b"), 1);
  EXPECT_EQ(FindFilteredName("a g*m b"), 0);  // '*' separates chat words only
  EXPECT_EQ(ContainsFilteredWord(u"xx bad"), 1);
  EXPECT_EQ(ContainsFilteredName(u"Gm"), 0);  // case counts
}

TEST_F(ChatFilterTest, ListStopsBelowItsByteLimit) {
  // Each entry takes 21 bytes with its newline, so 5000 of them need 105000 and overrun the limit.
  // The list stops at a whole entry, and "last", coming after that point, is absent.
  std::vector<std::string> entries(5000, std::string(20, 'w'));
  entries.push_back("last");
  BuildChatFilterListFrom(entries);
  EXPECT_LT(ChatFilterList().size(), kFilterListBytes);
  EXPECT_GE(ChatFilterList().size(), 39990u - 21u);
  EXPECT_EQ(ChatFilterList().find("last"), std::string::npos);
}

// Digits are counted over the whole text, not per run: 8 are enough even when split by spaces or
// letters, 7 are not. Other characters keep their place.
TEST(DigitMaskTest, EightDigitsAnywhereAreMasked) {
  struct Case {
    std::u16string in;
    int result;
    std::u16string out;
  } cases[] = {
      {u"1234 5678", 1, u"**** ****"},
      {u"123 4567", 0, u"123 4567"},
      {u"a1b2c3d4e5f6g7h8", 1, u"a*b*c*d*e*f*g*h*"},
      {u"", 0, u""},
  };
  for (Case& c : cases) {
    std::u16string text = c.in;
    EXPECT_EQ(MaskLongDigitText(text), c.result);
    EXPECT_EQ(text, c.out);
  }
}

class WordListTest : public test::ScratchDirTest {
 protected:
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override { ResetGameDataState(); }
  // Writes each list as a count followed by id, text and two numbers per word; ids restart at 1 in
  // each list. {Spam, Scam} gives 2, 1, Spam, 12, -3, 2, Scam, 12, -3. Counts and ids are single
  // digits, so a list can hold at most 9 words.
  static std::vector<uint8_t> ListFile(const std::vector<std::vector<std::u16string>>& lists) {
    std::vector<uint8_t> out;
    for (const auto& words : lists) {
      test::AddWordField(out, std::u16string(1, static_cast<char16_t>(u'0' + words.size())));
      int id = 1;
      for (const auto& w : words) {
        test::AddWordField(out, std::u16string(1, static_cast<char16_t>(u'0' + id++)));
        test::AddWordField(out, w);
        test::AddWordField(out, u"12");
        test::AddWordField(out, u"-3");
      }
    }
    return out;
  }
  WordFilter filter;
};

TEST_F(WordListTest, ListsLoadAndAnswerByIdTextAndWholeName) {
  test::WriteBytes("M000012.spr", ListFile({{u"Admin"}, {}, {u"Spam", u"Scam"}, {}}));
  ASSERT_EQ(filter.Load(u"M000012.spr"), 1);
  ASSERT_EQ(filter.list(2).size(), 2u);
  EXPECT_EQ(filter.list(2)[1].valueA, 12);
  EXPECT_EQ(filter.list(2)[1].valueB, -3);
  EXPECT_EQ(std::u16string(filter.FindById(2)->text), u"Scam");  // list 0 has no id 2
  EXPECT_EQ(filter.FindById(0), nullptr);
  // Text search ignores case and finds a word inside a line, while IsUnlisted compares the whole
  // name: "ADMIN" is listed, "Admins" is not.
  EXPECT_EQ(filter.FindInText(u"buy cheap sCaM now"), &filter.list(2)[1]);
  EXPECT_EQ(filter.FindInText(u""), nullptr);
  EXPECT_EQ(filter.IsUnlisted(u"ADMIN"), 0);
  EXPECT_EQ(filter.IsUnlisted(u"Admins"), 1);
  EXPECT_EQ(filter.IsUnlisted(u""), 1);
}

TEST_F(WordListTest, CountsThatDoNotFitAreRefusedAndMissingFilesFail) {
  auto bytes = ListFile({{u"One"}, {}, {}, {}});
  std::vector<uint8_t> big;
  test::AddWordField(big, u"1");
  test::AddWordField(big, u"1");
  test::AddWordField(big, u"One");
  test::AddWordField(big, u"0");
  test::AddWordField(big, u"0");
  // The count claims far more entries than the file has bytes left. The load still succeeds and
  // keeps list 0, but list 1 stays empty.
  test::AddWordField(big, u"999999999");  // list 1
  test::WriteBytes("M000012.spr", big);
  ASSERT_EQ(filter.Load(u"M000012.spr"), 1);
  EXPECT_EQ(filter.list(0).size(), 1u);
  EXPECT_TRUE(filter.list(1).empty());
  EXPECT_EQ(filter.Load(u"missing.spr"), 0);
  EXPECT_EQ(filter.Load(nullptr), 0);
}

}  // namespace
}  // namespace vaelmoor
