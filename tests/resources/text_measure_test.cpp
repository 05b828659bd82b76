#include <gtest/gtest.h>

#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "text_test_support.h"

namespace vaelmoor {
namespace {

class TextMeasureTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::WriteTestFont("font.fnt");
    ASSERT_TRUE(r_.SelectFont("font.fnt"));
  }
  test::RecordingTextDevice device_;
  CTextRenderer r_{&device_};
};

TEST_F(TextMeasureTest, EachMeasureSkipsTagsByItsOwnRule) {
  struct Case {
    const char* text;
    int32_t measured;  // MeasureTextA via GetTextWidthA: the closing "}" counts (3 px)
    int32_t plain;     // GetPlainTextWidth: tags and their "}" dropped
  };
  const Case cases[] = {
      {"ab", 16, 16},
      {"a{0xFF0000}b{END}c", 24 + 3 + 3, 24},
      {"{FFx}a", 3 + 8, 0},  // "{FF" starts a tag; the plain form ends it only after F D 4 0 8
      {"x}y", 8 + 3 + 8, 8 + 3 + 8},  // a lone "}" after "x" is text
      {"0}y", 8 + 3 + 8, 8 + 8},      // "}" after "0" ends a tag that never began
  };
  for (const Case& c : cases) {
    EXPECT_EQ(r_.GetTextWidthA(c.text), c.measured) << c.text;
    std::u16string wide(c.text, c.text + std::strlen(c.text));
    EXPECT_EQ(r_.GetPlainTextWidth(wide), c.plain) << c.text;
  }
  // Drawing does not treat "{FF" as a tag.
  r_.DrawMarkupText(0, 0, "{FFx}a", -1, 1.0f, 0xFFFFFFFF, 0, 0, true);
  ASSERT_EQ(r_.QueueCount(), 1);
  EXPECT_EQ(r_.QueueEntry(0).line->text, "{FFx}a");
}

TEST_F(TextMeasureTest, WrappedLinesBreakByCharacterAndSkipTags) {
  std::u16string line;
  EXPECT_EQ(r_.NextWrappedLine(u"abcdef", line, 24, 0, 1.0f, false), 3);
  EXPECT_EQ(line, u"abc");
  EXPECT_EQ(r_.NextWrappedLine(u"abcdef", line, 24, 3, 1.0f, false), 6);
  EXPECT_EQ(line, u"def");
  EXPECT_EQ(r_.NextWrappedLine(u"a{0xFF}bc}d", line, 100, 0, 1.0f, false), 11);
  EXPECT_EQ(line, u"abcd");  // every "}" is dropped in the wide form
  EXPECT_EQ(r_.NextWrappedLine(u"ab\ncd", line, 100, 0, 1.0f, false), 3);
  EXPECT_EQ(line, u"ab");
  EXPECT_EQ(r_.NextWrappedLine(u"\nab", line, 100, 0, 1.0f, true), 3);
  EXPECT_EQ(line, u"\nab");
  EXPECT_EQ(r_.NextWrappedLine(u"abc", line, 4, 0, 1.0f, false), 0);  // nothing fits

  std::string narrow;
  // The multibyte form drops a "}" only inside a tag or after "D".
  EXPECT_EQ(r_.NextWrappedLineA("a}b{END}c", narrow, 100, 0, 1.0f, false), 9);
  EXPECT_EQ(narrow, "a}bc");
  EXPECT_EQ(r_.NextWrappedLinePlain(u"abcd", line, 20, 0, 1.0f), 3);
  EXPECT_EQ(line, u"abc");  // the crossing character stays on the line
}

TEST_F(TextMeasureTest, NarrowWrapNeverSplitsADoubleByteCharacter) {
  // Code page 949: 0xB0 0xA1 is one character (a missing glyph takes the last one, 8 px).
  const std::string text =
      "a\xB0\xA1"
      "b";
  std::string line;
  EXPECT_EQ(r_.NextWrappedLineA(text, line, 12, 0, 1.0f, false), 1);
  EXPECT_EQ(line, "a");
  EXPECT_EQ(r_.NextWrappedLineA(text, line, 16, 1, 1.0f, false), 4);
  EXPECT_EQ(line,
            "\xB0\xA1"
            "b");
}

TEST_F(TextMeasureTest, CountWrappedLines) {
  std::vector<int32_t> widths;
  EXPECT_EQ(r_.CountWrappedLines(u"a\nb", 100, 10, 1.0f, &widths, false), 20);
  EXPECT_EQ(widths, (std::vector<int32_t>{8, 8}));
  EXPECT_EQ(r_.CountWrappedLines(u"", 100, 10, 1.0f, nullptr, false), 10);
  EXPECT_EQ(r_.CountWrappedLines(u"abcdefg", 24, 10, 1.0f, &widths, false), 30);
  EXPECT_EQ(r_.CountWrappedLines(u"{0xFF0000}abcd{END}", 32, 10, 1.0f, nullptr, false), 10);
  EXPECT_EQ(r_.CountWrappedLines(u"abc", 4, 10, 1.0f, nullptr, false), 10);  // stops at once
  EXPECT_EQ(r_.CountWrappedLinesA("abcd", 16, 10, 2.0f, &widths, false), 40);
  EXPECT_EQ(widths, (std::vector<int32_t>{16, 16, 16, 16}));
}

TEST_F(TextMeasureTest, MarkupLineLengths) {
  struct Case {
    const char* text;
    int32_t maxWidth;
    bool keepBrackets;
    int32_t expected;
  };
  const Case cases[] = {
      {"abcdef", 24, false, 3},
      {"abc", 24, false, 0},  // the last line
      {"ab\ncd", 100, false, 3},
      {"ab\\ncd", 100, false, 4},
      {"{0xFF0000}ab{END}cd", 24, false, 17},  // tags are free, "}" of END too
      {"ab [cdef] g", 56, true, 3},            // the break moves in front of "["
      {"ab [cdef] g", 56, false, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(r_.NextWrappedLineMarkupA(c.text, c.maxWidth, 1.0f, c.keepBrackets), c.expected)
        << c.text;
  }
}

TEST_F(TextMeasureTest, CutsAndLongestLine) {
  std::u16string out;
  auto cut = r_.FormatMarkupText(r_.CurrentFont(), u"abcdef", out, 20, 1.0f);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(*cut, 2u);
  EXPECT_EQ(out, u"ab");
  EXPECT_FALSE(r_.FormatMarkupText(r_.CurrentFont(), u"ab", out, 20, 1.0f).has_value());
  LongestLineRecord record;
  r_.MeasureLongestLine("ab\n{0xFF}abcd{END}\nc", record);
  EXPECT_EQ(record.text, "abcd");
  EXPECT_EQ(record.length, 4);
  EXPECT_EQ(record.lines, 3);
  EXPECT_FLOAT_EQ(r_.GetLongestLineWidth("ab\nabcd", 2.0f, record, 5.0f), 35.0f);
  std::string stripped;
  StripBraceGroupsA("a{anything}b{c", stripped);
  EXPECT_EQ(stripped, "ab");
}

TEST_F(TextMeasureTest, TheBoxMiddleIsTheTopPlusHalfTheHeight) {
  struct Case {
    int32_t top, height, want;
  };
  for (const Case& c : {Case{10, 20, 20}, Case{10, 21, 20}, Case{-4, 9, 0}, Case{3, -5, 1}}) {
    EXPECT_EQ(CTextRenderer::CentreInRect(c.top, c.height), c.want) << c.top << " " << c.height;
  }
}

}  // namespace
}  // namespace vaelmoor
