/*
 * Checks the text helpers: conversion between code pages and UTF-16, paths under the folder of the
 * current service area, the clipboard copy and the wrapping of quest alarm text. Conversions and
 * paths write into a caller's buffer of stated size, so several tests plant a '#' just behind it
 * to catch an overrun. Wrapping is tested first as a plain function with a fixed-pitch measure,
 * then through AddQuestAlarmText, which takes the dialog width, the text widths and the list from
 * fakes.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "platform/clipboard.h"
#include "platform/code_page.h"
#include "platform/message_queue.h"
#include "platform/window_messages.h"
#include "support/main_window_port_fake.h"
#include "support/quest_alarm_list_port_fake.h"
#include "support/scratch_dir.h"
#include "support/text_width_port_fake.h"

namespace vaelmoor {
namespace {

// "가나다" in code page 949: three double-byte characters.
constexpr char kGanada949[] = "\xB0\xA1\xB3\xAA\xB4\xD9";

TEST(AnsiToWideTest, ConvertsInTheGivenCodePage) {
  char16_t wide[16];
  EXPECT_EQ(AnsiToWide(wide, kGanada949, 949, 16), wide);
  EXPECT_EQ(std::u16string(wide), u"\uAC00\uB098\uB2E4");
  AnsiToWide(wide, "\x82\xA0", 932, 16);  // Hiragana A in Shift-JIS
  EXPECT_EQ(std::u16string(wide), u"\u3042");
}

TEST(AnsiToWideTest, VietnameseCodePageKeepsTheLastCharacter) {
  char16_t wide[16];
  AnsiToWide(wide, "Chart", 1258, 16);
  EXPECT_EQ(std::u16string(wide), u"Chart");
}

TEST(AnsiToWideTest, ShortBufferCutsOnAWholeCharacterAndTerminates) {
  struct Case {
    const char* narrow;
    uint32_t code_page;
    size_t buffer;
    std::u16string expected;
  };
  const Case cases[] = {
      {kGanada949, 949, 3, u"\uAC00\uB098"},          {kGanada949, 949, 1, u""},
      {"\xF0\x9F\x98\x80x", 65001, 2, u""},  // a surrogate pair does not fit in one unit
      {"\xF0\x9F\x98\x80x", 65001, 3, u"\U0001F600"}, {nullptr, 949, 4, u""},
  };
  // The size counts UTF-16 units with the terminator included: 3 units hold two syllables, and 2
  // units leave room for one, too little for a surrogate pair, so the result is empty. The array
  // is larger than the largest size passed, which keeps the '#' behind the buffer readable.
  for (const Case& c : cases) {
    char16_t wide[8];
    std::fill(std::begin(wide), std::end(wide), u'#');
    AnsiToWide(wide, c.narrow, c.code_page, c.buffer);
    EXPECT_EQ(std::u16string(wide), c.expected) << "buffer " << c.buffer;
    EXPECT_EQ(wide[c.buffer], u'#') << "wrote past the buffer of " << c.buffer;
  }
}

TEST(WideToAnsiTest, ByteLimitCountsInTheCodePageAndCutsWholeCharacters) {
  struct Case {
    size_t buffer;
    std::string expected;
  };
  // Each Hangul syllable takes two bytes in 949.
  const Case cases[] = {{16, kGanada949},
                        {7, kGanada949},
                        {6, "\xB0\xA1\xB3\xAA"},
                        {5, "\xB0\xA1\xB3\xAA"},
                        {4, "\xB0\xA1"},
                        {2, ""},
                        {1, ""}};
  // The terminator takes one byte of the limit: 7 holds three syllables (6 + 1), while 6 leaves
  // five bytes, enough for two whole syllables but not for half of the third.
  for (const Case& c : cases) {
    char narrow[20];
    std::fill(std::begin(narrow), std::end(narrow), '#');
    EXPECT_EQ(WideToAnsi(narrow, u"\uAC00\uB098\uB2E4", 949, c.buffer), narrow);
    EXPECT_EQ(std::string(narrow), c.expected) << "buffer " << c.buffer;
    EXPECT_EQ(narrow[c.buffer], '#') << "wrote past the buffer of " << c.buffer;
  }
}

TEST(WideToAnsiTest, UnconvertibleCharacterBecomesQuestionMark) {
  char narrow[8];
  WideToAnsi(narrow, u"a\u0E01b", 949, sizeof narrow);  // Thai letter, not in 949
  EXPECT_EQ(std::string(narrow), "a?b");
  WideToAnsi(narrow, nullptr, 949, sizeof narrow);
  EXPECT_EQ(std::string(narrow), "");
}

TEST(BuildAreaPathTest, FolderKindsAndAreas) {
  struct Case {
    int area;
    int kind;
    const char* name;
    std::string expected;
  };
  // An empty name gives the folder itself without a trailing slash. The area picks the first
  // folder and the kind the path below it, independently of each other.
  const Case cases[] = {
      {3, 2, "item.etb", "./zThailand/table/item.etb"},
      {3, 2, "", "./zThailand/table"},
      {0, 0, "a.spr", "./zKorea/Image/Ui/Main/a.spr"},
      {1, 1, "x.dat", "./zZxq/UserData/x.dat"},
      {2, 3, "", "./zChina/Chart"},
      {4, 4, "q.luc", "./zTaiwan/Script/q.luc"},
      {5, 5, "", "./zVietnam/Ui/Main"},
  };
  for (const Case& c : cases) {
    ServiceArea = c.area;
    char out[128];
    EXPECT_EQ(BuildAreaPath(out, sizeof out, c.kind, c.name), out);
    EXPECT_EQ(std::string(out), c.expected);
  }
}

TEST(BuildAreaPathTest, RefusedKindsNullNameAndShortBuffer) {
  ServiceArea = 0;
  char out[16] = "untouched";
  // Kinds run from 0 to 5. One outside that range gives null and leaves the buffer as it was,
  // unlike a null name, which gives a fixed text.
  EXPECT_EQ(BuildAreaPath(out, sizeof out, 6, "a"), nullptr);
  EXPECT_EQ(BuildAreaPath(out, sizeof out, -1, "a"), nullptr);
  EXPECT_STREQ(out, "untouched");
  EXPECT_STREQ(BuildAreaPath(out, sizeof out, 2, nullptr), "NonFileName");

  char small[10];
  small[9] = '#';
  // Nine bytes hold the eight characters of "./zKorea" and the terminator; the rest of the path is
  // cut off without an error result.
  BuildAreaPath(small, 9, 3, "long_name.tbl");
  EXPECT_EQ(std::string(small), "./zKorea");
  EXPECT_EQ(small[9], '#');
}

TEST(GetLocaleFilePathTest, NameUnderTheAreaFolder) {
  ServiceArea = 2;
  char out[64];
  EXPECT_EQ(GetLocaleFilePath(out, sizeof out, "notice.txt"), out);
  EXPECT_EQ(std::string(out), "./zChina/notice.txt");
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A known text beforehand lets the refusal test tell an untouched clipboard from an emptied
    // one.
    SetClipboardText(u"before");
    SetServiceCodePage(949);
  }
  test::MainWindowPortFake main_window;
  // A reference into main_window, so it must be declared after it; setting it to false makes the
  // fake report no window.
  bool& window = main_window.exists;
};

TEST_F(ClipboardTest, CopiesNarrowTextInTheClientCodePage) {
  ClientCodePage = 949;
  EXPECT_EQ(CopyToClipboard(kGanada949), 1);
  EXPECT_EQ(GetClipboardText(), std::u16string(u"\uAC00\uB098\uB2E4"));
}

TEST_F(ClipboardTest, RefusesEmptyTextAndMissingWindowLeavingTheClipboard) {
  EXPECT_EQ(CopyToClipboard(""), 0);
  EXPECT_EQ(CopyToClipboard(nullptr), 0);
  window = false;
  EXPECT_EQ(CopyToClipboard("text"), 0);
  EXPECT_EQ(GetClipboardText(), std::u16string(u"before"));
}

// Fixed-pitch measure: 10 pixels per character, tabs included.
int32_t TenPerChar(std::u16string_view text) {
  return static_cast<int32_t>(text.size()) * 10;
}

struct WrapCase {
  const char* name;
  std::u16string text;
  int32_t limit;
  std::u16string first;
  std::u16string second;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrapCase. Failures then show the case name instead of raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
  *os << c.name;
}

class QuestAlarmWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(QuestAlarmWrapTest, SplitsAsTheAlarmListShowsIt) {
  const WrapCase& c = GetParam();
  const QuestAlarmLines lines = WrapQuestAlarmText(c.text, c.limit, TenPerChar);
  EXPECT_EQ(lines.first, c.first);
  EXPECT_EQ(lines.second, c.second);
}

// The tab count tells which rule made the second line: seven after a written pair, eight after a
// break by width.
const std::u16string kTabs7(7, u'\t');
const std::u16string kTabs8(8, u'\t');

// The pair is a backslash and the letter n as two characters, not a line feed. A break by width
// comes before the character whose end reaches the limit: with 40, "ABCD" measures 40, so D starts
// the second line. A "]" at that point stays in the first line. In "AB\\nXCDEFG" with 60 the break
// falls before C; the first line still ends at the pair, and X appears in neither line.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestAlarmWrapTest,
    ::testing::Values(
        WrapCase{"plain", u"ABCD", 100, u"ABCD", u""},
        WrapCase{"pair skips the blank after it", u"AB\\n CD", 100, u"AB", kTabs7 + u"CD"},
        WrapCase{"pair and one character at the end", u"AB\\nX", 100, u"AB", u""},
        WrapCase{"pair at the very end", u"AB\\n", 100, u"AB", u""},
        WrapCase{"later pair keeps only what follows it", u"A\\n BC\\n DE", 200, u"A",
                 kTabs7 + u"DE"},
        WrapCase{"backslash alone is text", u"A\\B", 100, u"A\\B", u""},
        WrapCase{"wide text breaks before the character reaching the limit", u"ABCDEFG", 40, u"ABC",
                 kTabs8 + u"DEFG"},
        WrapCase{"closing bracket is not moved", u"AB]CDEF", 30, u"AB]", kTabs8 + u"CDEF"},
        WrapCase{"pair before the break ends the first line", u"AB\\nXCDEFG", 60, u"AB",
                 kTabs8 + u"CDEFG"},
        WrapCase{"pair after the break is literal", u"ABCDE\\nF", 30, u"AB", kTabs8 + u"CDE\\nF"}),
    [](const ::testing::TestParamInfo<WrapCase>& info) {
      // Test names may hold only letters, digits and underscores, so the blanks in the case names
      // are replaced. The cast matters because isalnum is undefined for negative char values.
      std::string name;
      for (const char* p = info.param.name; *p; ++p)
        name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
      return name;
    });

class AddQuestAlarmTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The wrap limit is 30 pixels less than the dialog width.
    list.dialog_width = 130;  // limit 100
    widths.pitch = 10;        // as TenPerChar
  }

  test::QuestAlarmListPortFake list;
  test::TextWidthPortFake widths;
  // These are references into the fakes and must be declared after them.
  bool& list_exists = list.exists;
  std::vector<std::u16string>& items = list.items;
  std::vector<uint32_t>& colours = list.colours;
};

TEST_F(AddQuestAlarmTextTest, FittingTextWithPairAddsTwoItemsAndCutsTheCallersText) {
  // A writable array, because the call ends the caller's text at the pair; the last check sees
  // "AB" in it.
  char16_t text[] = u"AB\\n CD";
  EXPECT_EQ(AddQuestAlarmText(text, 0xFF00FF00u), 42);
  EXPECT_EQ(items, (std::vector<std::u16string>{u"AB", kTabs7 + u"CD"}));
  EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF00FF00u, 0xFF00FF00u}));
  EXPECT_EQ(std::u16string(text), u"AB");
}

TEST_F(AddQuestAlarmTextTest, WideTextAlwaysAddsItsIndentedSecondLine) {
  // The tenth character reaches 100 pixels, so J opens the second line. Unlike the pair case, this
  // path leaves the caller's text whole.
  char16_t text[] = u"ABCDEFGHIJKL";  // 120 pixels, limit 100
  EXPECT_EQ(AddQuestAlarmText(text, 7), 42);
  EXPECT_EQ(items, (std::vector<std::u16string>{u"ABCDEFGHI", kTabs8 + u"JKL"}));
  EXPECT_EQ(std::u16string(text), u"ABCDEFGHIJKL");
}

TEST_F(AddQuestAlarmTextTest, WithoutTheListNothingIsAdded) {
  list_exists = false;
  char16_t text[] = u"AB";
  EXPECT_EQ(AddQuestAlarmText(text, 1), 0);
  EXPECT_TRUE(items.empty());
  // An absent list and a null port must both give 0; the fake goes back in afterwards.
  SetQuestAlarmListPort(nullptr);  // the null list
  EXPECT_EQ(AddQuestAlarmText(text, 1), 0);
  SetQuestAlarmListPort(&list);
}

// The quest progress rows as the list beside the minimap takes them: 8 pixels a letter in a
// dialog 110 wide, so a row takes 80 pixels.
TEST_F(AddQuestAlarmTextTest, QuestRowsWiderThanTheDialogOrWithAMarkerTakeTwoLines) {
  list.dialog_width = 110;
  widths.pitch = 8;
  struct Case {
    std::u16string text;
    std::vector<std::u16string> rows;
  };
  // Exactly 80 pixels still counts as fitting: "[1]Beetles" is ten letters and stays whole, while
  // in a longer text the break comes before the letter that reaches 80. The skip behind a marker
  // also moves that break: in "0123456\\n789abcdef" the 7 is the tenth character, but it is passed
  // over, so the second row starts at 8 and the 7 is in neither row.
  const Case cases[] = {
      {u"[1]Beetles", {u"[1]Beetles"}},
      // The character behind a marker is skipped.
      {u"Mo\\nBeet", {u"Mo", kTabs7 + u"eet"}},
      {u"Moor\\n", {u"Moor"}},
      // The tenth letter reaches 80 pixels and starts the second row.
      {u"[1]Beetles on the Moor", {u"[1]Beetle", kTabs8 + u"s on the Moor"}},
      // A "]" that reaches the width stays in the first row.
      {u"[12345678]ab", {u"[12345678]", kTabs8 + u"ab"}},
      {u"0123456\\n789abcdef", {u"0123456", kTabs8 + u"89abcdef"}},
  };
  for (const Case& c : cases) {
    items.clear();
    // The call can shorten its argument in place, so it gets a copy and the failure message can
    // still show the full text.
    std::u16string text = c.text;
    AddQuestAlarmText(text.data(), 0xFF00FFFFu);
    EXPECT_EQ(items, c.rows) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace vaelmoor
