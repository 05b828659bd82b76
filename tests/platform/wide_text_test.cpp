/*
 * Checks text conversion, number parsing, comparison and word scanning, mostly through tables of
 * input and expected result. The parsers are held to C runtime habits: they skip leading blanks,
 * read as far as the text makes sense and give zero when nothing can be read. Wide and byte
 * versions are expected to agree where both are tested.
 */
#include "platform/wide_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vaelmoor {
namespace {

TEST(WideText, Utf8RoundTripAndInvalidInput) {
  // The four characters take one, two, three and four bytes in UTF-8. The last is a surrogate pair
  // in UTF-16, so it must be joined before encoding and split again on the way back.
  const std::u16string wide = u"A\u00E9\uD55C\U0001F600";
  const std::string utf8 = "A\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80";
  EXPECT_EQ(Utf16ToUtf8(wide), utf8);
  EXPECT_EQ(Utf8ToUtf16(utf8), wide);
  struct Row {
    std::string in;
    std::u16string want;
  };
  // Bad input is replaced, not dropped. The overlong pair yields one mark per byte, while an
  // encoded surrogate or a value above the range yields one mark for the whole sequence.
  const Row bad[] = {
      {"a\x80z", u"a\uFFFDz"},          // stray continuation byte
      {"\xC3", u"\uFFFD"},              // cut-off sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},    // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD"},      // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // above U+10FFFF
  };
  for (const Row& r : bad) EXPECT_EQ(Utf8ToUtf16(r.in), r.want);
  // A lone surrogate has no UTF-8 form, so it becomes the three bytes of U+FFFD.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(WideText, WToIAndAToIFollowTheRuntime) {
  struct Row {
    const char16_t* text;
    int32_t want;
  };
  // Reading stops at the first character that is not a digit, so "0x1F" gives 0 from its leading
  // zero. A blank after the sign leaves no digits, and values out of range clamp to the nearest
  // limit instead of wrapping.
  const Row rows[] = {
      {u"42", 42},
      {u"  -17xyz", -17},
      {u"+8", 8},
      {u"\t\n 5", 5},
      {u"abc", 0},
      {u"", 0},
      {u"- 5", 0},
      {u"0x1F", 0},
      {u"2147483647", 2147483647},
      {u"2147483648", std::numeric_limits<int32_t>::max()},
      {u"-2147483648", std::numeric_limits<int32_t>::min()},
      {u"-99999999999999999999", std::numeric_limits<int32_t>::min()},
      {u"\uFF11", 0},  // full-width digits are not digits
  };
  for (const Row& r : rows) {
    EXPECT_EQ(WToI(r.text), r.want) << Utf16ToUtf8(r.text);
    EXPECT_EQ(AToI(Utf16ToUtf8(r.text)), r.want) << Utf16ToUtf8(r.text);
  }
}

TEST(WideText, WToI64ReadsTheWholeSixtyFourBitRange) {
  struct Row {
    const char16_t* text;
    int64_t want;
  };
  // 4294967294 does not fit in 32 bits, so it would come out wrong if the value passed through an
  // int32_t on the way.
  const Row rows[] = {
      {u"1234567", 1234567},
      {u" -17xyz", -17},
      {u"4294967294", 4294967294},
      {u"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {u"9223372036854775808", std::numeric_limits<int64_t>::max()},
      {u"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {u"-99999999999999999999999", std::numeric_limits<int64_t>::min()},
      {u"abc", 0},
  };
  for (const Row& r : rows) EXPECT_EQ(WToI64(r.text), r.want) << Utf16ToUtf8(r.text);
}

TEST(WideText, WToFFollowsTheRuntime) {
  struct Row {
    const char16_t* text;
    double want;
  };
  // "1e" has no exponent digits, so the 'e' is left unread and the result is 1. "0x1p3" is
  // hexadecimal with a binary exponent, 1 * 2^3 = 8. A comma ends the number, and 1e-400 is too
  // small for a double and becomes 0.
  const Row rows[] = {
      {u"1.5", 1.5}, {u"  -2.25e2abc", -225.0},
      {u".5", 0.5},  {u"+3", 3.0},
      {u"1e", 1.0},  {u"abc", 0.0},
      {u"", 0.0},    {u"0x1p3", 8.0},
      {u"1,5", 1.0}, {u"1e-400", 0.0},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(WToF(r.text), r.want) << Utf16ToUtf8(r.text);
  EXPECT_TRUE(std::isinf(WToF(u"1e400")));
  EXPECT_TRUE(std::isinf(WToF(u"-inf")));
  EXPECT_TRUE(std::isnan(AToF("nan")));
}

TEST(WideText, WcsICmpFoldsAsciiOnly) {
  EXPECT_EQ(WcsICmp(u"Hello", u"hELLO"), 0);
  // Without folding, 'B' (0x42) would sort before 'a' (0x61) and reverse this result.
  EXPECT_LT(WcsICmp(u"apple", u"Banana"), 0);
  EXPECT_GT(WcsICmp(u"b", u"A"), 0);
  EXPECT_LT(WcsICmp(u"ab", u"abc"), 0);
  EXPECT_NE(WcsICmp(u"\u00E9", u"\u00C9"), 0);  // not ASCII: no folding
  // Folding goes to lower case, so '_' (0x5F) sorts before every letter (0x61..).
  EXPECT_LT(WcsICmp(u"_", u"A"), 0);
  EXPECT_EQ(StrICmp("KEY", "key"), 0);
  EXPECT_EQ(WcsLen(u"abc"), 3u);
  // A null pointer counts as an empty string.
  EXPECT_EQ(WcsLen(nullptr), 0u);
}

TEST(WideText, ScanWordsFollowsTheTwoWordScanRules) {
  struct Row {
    std::u16string text;
    size_t maxWords;
    size_t buffer;
    std::vector<std::u16string> want;
  };
  // A buffer of 0 means no length limit. With a buffer of 4, "abcdef" keeps three characters and
  // its rest is skipped, so the next word is "gh" and not "def".
  const Row rows[] = {
      {u"/w name hello there", 2, 0, {u"/w", u"name"}},
      {u"  \t one  ", 2, 0, {u"one"}},
      {u"", 2, 0, {}},
      {u"   ", 2, 0, {}},
      {u"abcdef gh", 2, 4, {u"abc", u"gh"}},  // cut to the buffer less one
      {u"a\r\nb", 5, 0, {u"a", u"b"}},
      {std::u16string(u"ab\0cd", 5), 2, 0, {u"ab"}},  // the text ends at a NUL
  };
  for (const Row& r : rows) EXPECT_EQ(ScanWords(r.text, r.maxWords, r.buffer), r.want);
  EXPECT_EQ(ScanWords(std::string_view("x  y z"), 2, 0), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace vaelmoor
