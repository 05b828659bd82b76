#include "resources/text_codec.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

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

}  // namespace
}  // namespace vaelmoor
