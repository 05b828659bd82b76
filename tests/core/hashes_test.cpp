#include "core/hashes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/crt_random.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

TEST(Md5Test, KnownAnswers) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  CMD5 md5;
  for (const auto& [text, hex] : cases) EXPECT_EQ(md5.HexDigest(text), hex) << text;
}

TEST(Md5Test, PiecewiseUpdatesGiveTheSameDigest) {
  const std::string text(200, 'q');
  CMD5 md5;
  for (size_t split : {1u, 55u, 56u, 63u, 64u, 65u, 130u}) {
    Md5Context context;
    md5.Init(context);
    md5.Update(context, reinterpret_cast<const uint8_t*>(text.data()), split);
    md5.Update(context, reinterpret_cast<const uint8_t*>(text.data()) + split, text.size() - split);
    uint8_t digest[16];
    md5.Final(digest, context);
    uint8_t whole[16];
    md5.Digest(reinterpret_cast<const uint8_t*>(text.data()), text.size(), whole);
    EXPECT_EQ(0, std::memcmp(digest, whole, 16)) << split;
    EXPECT_EQ(context.state[0], 0u);  // the context is cleared after use
  }
}

TEST(Md5Test, WideTextHashesOnlyAsManyBytesAsCharacters) {
  CMD5 md5;
  // "abcd" as UTF-16LE starts a 00 b 00: those four bytes are what is hashed.
  const std::string expected = md5.HexDigest(std::string("a\0b\0", 4));
  const std::u16string& hex = Md5HexOfWide(md5, u"abcd");
  EXPECT_EQ(std::string(hex.begin(), hex.end()), expected);
  EXPECT_EQ(hex.size(), 32u);
  EXPECT_EQ(&hex, &md5.result());
  const std::u16string& empty = Md5HexOfWide(md5, u"");
  EXPECT_EQ(std::string(empty.begin(), empty.end()), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Sha256Test, KnownAnswersAndBlockEdges) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  // Piecewise updates across the 55/56/64-byte edges match one update.
  const std::string text(150, 'z');
  for (size_t split : {3u, 55u, 56u, 64u, 100u}) {
    Sha256Context context;
    Sha256Init(context);
    Sha256Update(context, reinterpret_cast<const uint8_t*>(text.data()), split);
    Sha256Update(context, reinterpret_cast<const uint8_t*>(text.data()) + split,
                 text.size() - split);
    uint8_t digest[32];
    Sha256Final(context, digest);
    std::string hex;
    for (uint8_t b : digest) hex += FormatA("%02x", b);
    EXPECT_EQ(hex, Sha256Hex(text)) << split;
  }
}

class LoginCheckDigestTest : public ::testing::Test {
 protected:
  std::string PlainDigest(int16_t number) {
    return md5_.HexDigest(
        FormatA("%d%d", static_cast<int32_t>(number), GetLoginDigestSettings().constant));
  }
  CMD5 md5_;
};

TEST_F(LoginCheckDigestTest, EmptyTextGivesThePlainDigestAndKeepsTheMask) {
  std::string out;
  uint32_t mask = 0x5;
  EXPECT_TRUE(BuildLoginCheckDigest(md5_, -1234, "", out, mask));
  EXPECT_EQ(out, md5_.HexDigest(FormatA("-1234%d", GetLoginDigestSettings().constant)));
  EXPECT_EQ(mask, 0x5u);
}

TEST_F(LoginCheckDigestTest, TextLandsInAscendingPositionsAndMasksMatches) {
  CrtSrand(77);
  const std::string plain = PlainDigest(4321);
  std::string out;
  uint32_t mask = 0;
  BuildLoginCheckDigest(md5_, 4321, "QRS", out, mask);
  ASSERT_EQ(out.size(), 32u);
  std::string placed;
  for (size_t p = 0; p < 32; ++p)
    if (out[p] != plain[p]) placed += out[p];
  EXPECT_EQ(placed, "QRS");  // hex never holds capitals, so every placed letter differs
  EXPECT_EQ(mask, 0u);

  // A text equal to the digest itself fills all 32 positions with matches.
  uint32_t full = 0;
  BuildLoginCheckDigest(md5_, 4321, plain, out, full);
  EXPECT_EQ(out, plain);
  EXPECT_EQ(full, 0xFFFFFFFFu);
}

TEST_F(LoginCheckDigestTest, PositionsFollowRandAndLongTextsAreCapped) {
  std::string first, second, again;
  uint32_t mask = 0;
  CrtSrand(1);
  BuildLoginCheckDigest(md5_, 1000, "Z", first, mask);
  CrtSrand(2);
  BuildLoginCheckDigest(md5_, 1000, "Z", second, mask);
  CrtSrand(1);
  BuildLoginCheckDigest(md5_, 1000, "Z", again, mask);
  EXPECT_EQ(first, again);
  EXPECT_NE(first.find('Z'), second.find('Z'));

  const std::string long_text(40, 'W');
  std::string out;
  BuildLoginCheckDigest(md5_, 1000, long_text, out, mask);
  EXPECT_EQ(out, std::string(32, 'W'));
}

}  // namespace
}  // namespace vaelmoor
