// The screenshot's companion file: its plain layout and its enciphered form beside the picture.
#include "stage/screenshot_companion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "gamedata/file_cipher.h"
#include "platform/file_io.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Reads four bytes as a little-endian number, lowest byte first. The top byte is widened to
// uint32_t before its shift, since a value of 0x80 or more shifted by 24 does not fit a signed
// int.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

TEST(ScreenshotCompanionTest, ThePlainLayoutHoldsPictureIdTextsAndLength) {
  const std::vector<uint8_t> picture = {1, 2, 3};
  const std::u16string_view texts[5] = {u"ab\n", u"", u"", u"", u"x"};
  const std::vector<uint8_t> bytes = ScreenshotCompanionBytes(picture, u"acc", texts);
  // A text takes a 4-byte length and two bytes per UTF-16 unit, so "ab\n" is 4 + 6 and "x" is 4 +
  // 2. With 3 picture bytes, the 40-byte id and the 8-byte tail the sum is 79.
  ASSERT_EQ(bytes.size(), 3u + 40 + (4 + 6) + 4 * 3 + (4 + 2) + 8);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 3), picture);
  EXPECT_EQ(bytes[3], 'a');
  EXPECT_EQ(bytes[7], 'c');
  EXPECT_EQ(bytes[9], 0);  // the id's buffer is zero-filled to 40 bytes
  // Offset 43 is the 3 picture bytes plus the 40 of the id. The length counts characters, not
  // bytes: 3 here, though the text fills 6 bytes.
  EXPECT_EQ(U32At(bytes, 43), 3u);
  EXPECT_EQ(bytes[47], 'a');
  EXPECT_EQ(U32At(bytes, 53), 0u);  // an empty text is its length alone
  // The three empty texts take 4 bytes each from 53, which puts the fifth length at 65.
  EXPECT_EQ(U32At(bytes, 65), 1u);
  EXPECT_EQ(bytes[69], 'x');
  // The tail starts with the picture's length, so a reader can find from the file's end where the
  // picture stops.
  EXPECT_EQ(U32At(bytes, bytes.size() - 8), 3u);
  // An empty picture: 40 + 5 x 4 + 8 bytes and the texts.
  const std::u16string_view none[5] = {u"", u"", u"", u"", u""};
  EXPECT_EQ(ScreenshotCompanionBytes({}, u"", none).size(), 68u);
}

TEST(ScreenshotCompanionTest, TheFileBesideThePictureIsEncipheredAndDeciphersToTheLayout) {
  test::ScratchDir scratch;
  ASSERT_TRUE(WriteFileAtomic("shot.jpg", std::string_view("JPG!")));
  WriteScreenshotCompanion(u"shot.jpg", u"chat\n", u"", u"", u"", u"trade\n", u"", u"me");
  ASSERT_TRUE(std::filesystem::exists("shot.jpg.grp"));
  const auto stored = ReadFileBytes("shot.jpg.grp");
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(std::equal(std::begin(kEncipheredSignature), std::end(kEncipheredSignature),
                         stored->begin()));
  std::vector<uint8_t> plain;
  FileCipher cipher;
  ASSERT_EQ(cipher.Decipher(u"shot.jpg.grp", kFileKindGrp, plain), FileCipher::Result::kDeciphered);
  const std::u16string_view texts[5] = {u"chat\n", u"", u"", u"", u"trade\n"};
  // This compares against the builder's own output, so it proves the round trip through the
  // cipher; the layout itself is pinned by the test above.
  EXPECT_EQ(plain, ScreenshotCompanionBytes({'J', 'P', 'G', '!'}, u"me", texts));
  EXPECT_FALSE(std::filesystem::exists("FCTemp"));

  // No picture: no companion.
  WriteScreenshotCompanion(u"missing.jpg", u"", u"", u"", u"", u"", u"", u"me");
  EXPECT_FALSE(std::filesystem::exists("missing.jpg.grp"));
}

}  // namespace
}  // namespace vaelmoor
