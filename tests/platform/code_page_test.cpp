/*
 * Checks conversion between UTF-16 and the supported code pages, and the helpers that cut text to
 * a byte limit. The converters report through an optional flag whether anything was lost. Cutting
 * rests on character boundaries: a double-byte or UTF-8 character is kept whole or dropped, and
 * PutCodePageField also keeps room for the terminator. The service code page is process state,
 * which ResetPlatformState puts back.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include "platform/platform_state.h"

namespace vaelmoor {
namespace {

// One text in both forms; the same row is converted in each direction.
struct RoundTrip {
  uint32_t codePage;
  std::u16string wide;
  std::string bytes;
};

TEST(CodePage, RoundTripsKnownCharacters) {
  const RoundTrip cases[] = {
      {949, u"\uD55C\uAE00 A", "\xC7\xD1\xB1\xDB A"},
      {932, u"\u65E5\u672C\u8868", "\x93\xFA\x96\x7B\x95\x5C"},
      {932, u"\uFF71", "\xB1"},  // half-width katakana: one byte
      {936, u"\u4E2D\u6587", "\xD6\xD0\xCE\xC4"},
      {950, u"\u4E2D\u6587", "\xA4\xA4\xA4\xE5"},
      {874, u"\u0E01", "\xA1"},
      {1251, u"\u0416", "\xC6"},
      {1252, u"\u20AC\u00E9", "\x80\xE9"},
      {kCodePageUtf8, u"\u00E9\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80"},
  };
  for (const RoundTrip& c : cases) {
    // Starts as true, so the converter has to clear it and not merely leave it alone.
    bool lossy = true;
    EXPECT_EQ(WideToMultiByte(c.codePage, c.wide, &lossy), c.bytes) << c.codePage;
    EXPECT_FALSE(lossy) << c.codePage;
    lossy = true;
    EXPECT_EQ(MultiByteToWide(c.codePage, c.bytes, &lossy), c.wide) << c.codePage;
    EXPECT_FALSE(lossy) << c.codePage;
  }
}

TEST(CodePage, EmbeddedNulsAreConverted) {
  // The explicit length is needed: built from the literal alone, the string would end at the first
  // nul.
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(MultiByteToWide(949, bytes), std::u16string(u"a\0b", 3));
  EXPECT_EQ(WideToMultiByte(949, std::u16string(u"a\0b", 3)), bytes);
}

TEST(CodePage, UnconvertibleCharactersBecomeQuestionMarks) {
  // Starts as false before each checked conversion, so that a true can only come from the call.
  bool lossy = false;
  // An emoji (a surrogate pair) is one character and gives one '?'.
  EXPECT_EQ(WideToMultiByte(949, u"a\U0001F600b", &lossy), "a?b");
  EXPECT_TRUE(lossy);
  lossy = false;
  EXPECT_EQ(WideToMultiByte(1252, u"\u0416x", &lossy), "?x");
  EXPECT_TRUE(lossy);
  lossy = false;
  // A lead byte cut off at the end of the text.
  EXPECT_EQ(MultiByteToWide(949, "A\xC7", &lossy), u"A?");
  EXPECT_TRUE(lossy);
  lossy = false;
  // Only the length is pinned: one byte gives one character, whichever it is.
  EXPECT_EQ(MultiByteToWide(932, "\xA0", &lossy).size(), 1u);
  lossy = false;
  EXPECT_EQ(MultiByteToWide(kCodePageUtf8, "a\xFF", &lossy), u"a\uFFFD");
  EXPECT_TRUE(lossy);
  lossy = false;
  EXPECT_EQ(MultiByteToWide(kCodePageUtf8, "\xEF\xBF\xBD", &lossy), u"\uFFFD");
  EXPECT_FALSE(lossy) << "a real replacement character is not a loss";
}

TEST(CodePage, UnsupportedCodePageConvertsNothing) {
  bool lossy = false;
  EXPECT_FALSE(IsSupportedCodePage(437));
  // An unsupported page yields an empty text and reports a loss, so callers can tell it from empty
  // input.
  EXPECT_EQ(MultiByteToWide(437, "abc", &lossy), u"");
  EXPECT_TRUE(lossy);
  for (uint32_t cp : {932u, 936u, 949u, 950u, 874u, 1250u, 1255u, 1258u, kCodePageUtf8})
    EXPECT_TRUE(IsSupportedCodePage(cp)) << cp;
}

// CP1258 converters hold a base letter back in case a combining mark follows; the last one
// must still come out.
TEST(CodePage, Cp1258KeepsTheLastCharacter) {
  struct Row {
    const char* narrow;
    std::u16string wide;
  };
  const Row rows[] = {
      {"Chart", u"Chart"},
      {"a", u"a"},
      {"acct", u"acct"},
      {"Vi\xEA", u"Vi\u00EA"},
  };
  for (const Row& r : rows) {
    bool lossy = true;
    EXPECT_EQ(MultiByteToWide(1258, r.narrow, &lossy), r.wide) << r.narrow;
    EXPECT_FALSE(lossy) << r.narrow;
    EXPECT_EQ(WideToMultiByte(1258, r.wide, &lossy), r.narrow) << r.narrow;
  }
}

TEST(CodePage, LeadByteTables) {
  struct Row {
    uint32_t codePage;
    uint8_t byte;
    bool lead;
  };
  // The rows sit on the edges of the ranges. In 932 lead bytes are 0x81 to 0x9F and 0xE0 to 0xFC,
  // with the one-byte katakana between. UTF-8 has no lead bytes in this sense, so 0xC3 is false.
  const Row rows[] = {
      {932, 0x80, false}, {932, 0x81, true},   {932, 0x9F, true},
      {932, 0xA0, false}, {932, 0xB1, false},  {932, 0xDF, false},
      {932, 0xE0, true},  {932, 0xFC, true},   {932, 0xFD, false},
      {949, 0x80, false}, {949, 0x81, true},   {949, 0xC7, true},
      {949, 0xFE, true},  {949, 0xFF, false},  {936, 0x81, true},
      {936, 0xFF, false}, {950, 0xA4, true},   {950, 0x7F, false},
      {874, 0xA1, false}, {1252, 0x81, false}, {kCodePageUtf8, 0xC3, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(IsDbcsLeadByte(r.codePage, r.byte), r.lead)
        << r.codePage << " byte " << static_cast<int>(r.byte);
}

TEST(CodePage, CutToByteLimitEndsOnAWholeCharacter) {
  const std::string korean = "a\xC7\xD1\xB1\xDB";  // a + two double-byte characters
  struct Row {
    uint32_t codePage;
    std::string text;
    size_t limit;
    std::string want;
  };
  // With limit 4 the Korean text keeps 1 + 2 = 3 bytes, because the next character would end at
  // byte 5. A limit beyond the text returns it unchanged.
  const Row rows[] = {
      {949, korean, 0, ""},
      {949, korean, 1, "a"},
      {949, korean, 2, "a"},
      {949, korean, 3, "a\xC7\xD1"},
      {949, korean, 4, "a\xC7\xD1"},
      {949, korean, 5, korean},
      {949, korean, 99, korean},
      // 0x5C as a trail byte is part of the character, not a separate '\'.
      {932, "\x95\x5C\x95\x5C", 3, "\x95\x5C"},
      {kCodePageUtf8, "x\xF0\x9F\x98\x80", 4, "x"},
      {kCodePageUtf8, "\xC3\xA9\xC3\xA9", 3, "\xC3\xA9"},
      {1252, "abcdef", 3, "abc"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(CutToByteLimit(r.codePage, r.text, r.limit), r.want)
        << r.codePage << " limit " << r.limit;
}

TEST(CodePage, AFieldIsCutOnAWholeCharacterWithRoomForItsTerminator) {
  uint8_t field[20];
  // 19 letters and the terminator fill the 20 bytes exactly. One letter more returns false, yet
  // the first 19 are still stored and terminated.
  EXPECT_TRUE(PutCodePageField(field, 20, 949, std::u16string(19, u'a')));
  EXPECT_EQ(field[18], 'a');
  EXPECT_EQ(field[19], 0);
  EXPECT_FALSE(PutCodePageField(field, 20, 949, std::u16string(20, u'b')));
  EXPECT_EQ(field[18], 'b');
  EXPECT_EQ(field[19], 0);
  // Two-byte characters: nine fit in 19 bytes, the tenth is not split.
  EXPECT_FALSE(PutCodePageField(field, 20, 949, std::u16string(10, u'\uAC00')));
  // Nine characters take bytes 0 to 17, so the terminator moves forward to 18.
  EXPECT_NE(field[17], 0);
  EXPECT_EQ(field[18], 0);
  EXPECT_FALSE(PutCodePageField(field, 0, 949, u"a")) << "a field of no bytes takes nothing";
}

TEST(CodePage, ServiceCodePageDefaultsTo949AndIsSettable) {
  // An earlier test may have changed the page, so the default is only certain after a reset.
  ResetPlatformState();
  EXPECT_EQ(ServiceCodePage(), 949u);
  SetServiceCodePage(874);
  EXPECT_EQ(ServiceCodePage(), 874u);
}

}  // namespace
}  // namespace vaelmoor
