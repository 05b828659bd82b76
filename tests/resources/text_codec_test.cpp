#include "resources/text_codec.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "resources/encoded_text.h"

namespace vaelmoor {
namespace {

class TextCodecTest : public ::testing::Test {
 protected:
  void TearDown() override { SetServiceCodePage(saved_); }
  uint32_t saved_ = ServiceCodePage();
};

// ASCII skips the converter; the bytes must be the converter's in every code page.
TEST_F(TextCodecTest, AsciiEncodesAsTheConverterDoesInEveryCodePage) {
  std::u16string ascii;
  for (char16_t c = 1; c < 0x80; ++c) ascii.push_back(c);
  for (uint32_t page : {932u, 936u, 949u, 950u, 874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u,
                        1256u, 1257u, 1258u, kCodePageUtf8}) {
    SetServiceCodePage(page);
    const std::string converted = WideToMultiByte(page, ascii);
    ASSERT_EQ(converted.size(), ascii.size()) << page;
    EXPECT_EQ(EncodeText(ascii, 511), converted) << page;
    EXPECT_EQ(EncodeText(ascii, 10), converted.substr(0, 10)) << page;
    EXPECT_EQ(EncodeText(u"", 10), "") << page;
  }
}

TEST_F(TextCodecTest, TextBeyondAsciiIsConvertedAndCutOnAWholeCharacter) {
  SetServiceCodePage(949);
  // "A" then two Hangul syllables of two bytes each: a limit of 4 keeps "A" and one of them.
  const std::u16string text = u"A\uAC00\uAC01";
  const std::string full = WideToMultiByte(949, text);
  ASSERT_EQ(full.size(), 5u);
  EXPECT_EQ(EncodeText(text, 511), full);
  EXPECT_EQ(EncodeText(text, 4), full.substr(0, 3));
}

// The string-free form gives EncodeText's bytes for the texts it takes and refuses the others,
// so callers fall back to EncodeText for them.
TEST_F(TextCodecTest, AsciiIntoABufferIsEncodeTextsBytesAndOnlyForAscii) {
  struct Case {
    uint32_t page;
    std::u16string text;
    std::size_t limit;
    bool taken;
  };
  const Case cases[] = {
      {949, u"Name {0xFF00FF}tag{END} 123", 511, true},
      {949, u"cut at ten bytes here", 10, true},
      {949, u"", 8, true},
      {kCodePageUtf8, u"plain", 8, true},
      {1258, u"plain", 8, true},
      {949, u"A\uAC00", 511, false},
      {949, u"caf\u00E9", 511, false},
      {949, u"a\u0080", 511, false},
      {949, u"a\u0100b", 511, false},
      // A character past the cut decides as well.
      {949, u"ab\uAC00", 2, false},
      {12345, u"plain", 8, false},  // no converter: EncodeText gives nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " " << std::string(c.text.begin(), c.text.end()));
    SetServiceCodePage(c.page);
    char bytes[511];
    const std::optional<std::size_t> n = EncodeAsciiText(c.text, c.limit, bytes);
    ASSERT_EQ(n.has_value(), c.taken);
    if (n) {
      EXPECT_EQ(std::string(bytes, *n), EncodeText(c.text, c.limit));
    }
    // The holder gives EncodeText's bytes whichever way it takes.
    EXPECT_EQ(EncodedText(c.text, c.limit).bytes(), EncodeText(c.text, c.limit));
  }
}

// A limit past the holder's stack room goes through EncodeText, uncut by the room.
TEST_F(TextCodecTest, EncodedTextKeepsALimitLargerThanItsStackRoom) {
  SetServiceCodePage(949);
  const std::u16string text(1500, u'a');
  EXPECT_EQ(EncodedText(text, 2000).bytes(), std::string(1500, 'a'));
  EXPECT_EQ(EncodedText(text, 1023).bytes(), std::string(1023, 'a'));
}

}  // namespace
}  // namespace vaelmoor
