/*
 * Enciphers generated files in the scratch directory, reads them back raw and through the cipher,
 * and checks the file layout, the result codes and the life of the temporary copy FCTemp. The
 * expected layout is an 8-byte signature, 8 bytes of key half, the body at the length of the plain
 * text, then four more bytes. Enciphering and deciphering use separate FileCipher objects, so what
 * is needed to read a file must come from the file and the kind passed in.
 */
#include "gamedata/file_cipher.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gamedata_test_files.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class FileCipherTest : public test::ScratchDirTest {};

// Byte i is i * 37 + 5 cut to 8 bits, so Sample(3) is 5, 42, 79. As 37 is odd, no value repeats
// within 256 bytes, and shifted or swapped data shows up.
std::vector<uint8_t> Sample(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 5);
  return bytes;
}

TEST_F(FileCipherTest, EncipheredFileIsPlainPlusTwentyBytesAndDeciphersBack) {
  const auto plain = Sample(300);
  test::WriteBytes("data.bin", plain);
  {
    FileCipher cipher;
    ASSERT_TRUE(cipher.EncipherInPlace(u"data.bin", kFileKindItem));
  }
  const auto sealed = test::ReadBytes("data.bin");
  ASSERT_EQ(sealed.size(), plain.size() + 20);
  const std::vector<uint8_t> signature = {0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0};
  EXPECT_EQ(std::vector<uint8_t>(sealed.begin(), sealed.begin() + 8), signature);
  // 316 is 16 + 300: the slice covers the body and stops before the last four bytes.
  EXPECT_NE(std::vector<uint8_t>(sealed.begin() + 16, sealed.begin() + 316), plain);

  FileCipher cipher;
  std::vector<uint8_t> out;
  ASSERT_EQ(cipher.Decipher(u"data.bin", kFileKindItem, out), FileCipher::Result::kDeciphered);
  EXPECT_EQ(out, plain);
}

TEST_F(FileCipherTest, TempCopyIsWrittenOnlyForGoodFilesAndRemovedAfterwards) {
  test::WriteBytes("skill.spr", Sample(64));
  FileCipher().EncipherInPlace(u"skill.spr", kFileKindSkill);
  {
    // The block ends the cipher's life before the last check: FCTemp must exist while the object
    // lives and be gone once it is destroyed.
    FileCipher cipher;
    ASSERT_TRUE(cipher.DecipherToTemp(u"skill.spr", kFileKindSkill));
    EXPECT_EQ(test::ReadBytes("FCTemp"), Sample(64));
    const auto perms = std::filesystem::status("FCTemp").permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
  }
  EXPECT_FALSE(std::filesystem::exists("FCTemp"));
}

TEST_F(FileCipherTest, PlainShortDamagedAndMissingFilesFailWithoutTempFile) {
  test::WriteBytes("plain.itm", Sample(100));
  // The signature plus eleven filler bytes is one byte less than the 20 that enciphering adds. The
  // signature marks the file as enciphered, so the expected result is kDamaged and not
  // kNotEnciphered.
  std::vector<uint8_t> nineteen = {0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0};
  nineteen.resize(19, 7);
  test::WriteBytes("short.itm", nineteen);
  test::WriteBytes("other.itm", Sample(100));
  FileCipher().EncipherInPlace(u"other.itm", kFileKindGrp);
  auto flipped = Sample(100);
  test::WriteBytes("flip.itm", flipped);
  FileCipher().EncipherInPlace(u"flip.itm", kFileKindItem);
  auto bytes = test::ReadBytes("flip.itm");
  // Offset 40 lies in the body, at plain byte 24, so the signature and key half stay intact and a
  // single changed bit must still be noticed.
  bytes[40] ^= 0x01;
  test::WriteBytes("flip.itm", bytes);

  struct Case {
    const char16_t* path;
    FileCipher::Result expected;
  } cases[] = {
      {u"plain.itm", FileCipher::Result::kNotEnciphered},
      {u"missing.itm", FileCipher::Result::kNotEnciphered},
      {u"short.itm", FileCipher::Result::kDamaged},
      {u"other.itm", FileCipher::Result::kDamaged},  // enciphered for another kind
      {u"flip.itm", FileCipher::Result::kDamaged},
  };
  for (const Case& c : cases) {
    FileCipher cipher;
    std::vector<uint8_t> out;
    EXPECT_EQ(cipher.Decipher(c.path, kFileKindItem, out), c.expected)
        << std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(cipher.DecipherToTemp(c.path, kFileKindItem));
    EXPECT_FALSE(std::filesystem::exists("FCTemp"));
  }
}

TEST_F(FileCipherTest, FilesEncipheredInTheSameMillisecondShareTheirKeyHalf) {
  // With the clock fixed at 4321, both files are enciphered at the same time value, which the
  // expected key half below uses as its seed.
  SetTestClock(4321, LocalTime{});
  test::WriteBytes("a.grp", Sample(10));
  test::WriteBytes("b.grp", Sample(10));
  FileCipher().EncipherInPlace(u"a.grp", kFileKindGrp);
  FileCipher().EncipherInPlace(u"b.grp", kFileKindGrp);
  const auto a = test::ReadBytes("a.grp");
  const auto b = test::ReadBytes("b.grp");
  ClearTestClock();
  // Seeding again with 4321 replays the first draw. Its low 16 bits, low byte first, fill the
  // first two bytes of the key half and the other six are zero.
  CrtSrand(4321);
  const uint32_t r = static_cast<uint32_t>(CrtRand());
  const std::vector<uint8_t> keyHalf = {
      static_cast<uint8_t>(r), static_cast<uint8_t>(r >> 8), 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(a.begin() + 8, a.begin() + 16), keyHalf);
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 8, b.begin() + 16), keyHalf);
}

}  // namespace
}  // namespace vaelmoor
