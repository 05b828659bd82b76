#include "core/packet_cipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "core/crc32.h"

namespace vaelmoor {
namespace {

std::vector<uint8_t> Pattern(size_t n, uint8_t start = 1) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(start + i * 37);
  return v;
}

uint32_t Le32(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}

PacketCipher KeyedCipher() {
  PacketCipher c;
  c.SetKeyA(0x11223344u, 0x55667788u);
  c.SetKeyB(0x0BADF00Du, 0xCAFEBABEu);
  return c;
}

TEST(Crc32Test, KnownAnswersAndEmptyInput) {
  const std::string digits = "123456789";
  EXPECT_EQ(Crc32Update(reinterpret_cast<const uint8_t*>(digits.data()), 9, 0xFFFFFFFFu),
            0x340BC6D9u);
  // The common CRC-32 of "a" is 0xE8B7BE43; without the final inversion it is the complement.
  const uint8_t a = 'a';
  EXPECT_EQ(Crc32Update(&a, 1, 0xFFFFFFFFu), ~0xE8B7BE43u);
  EXPECT_EQ(Crc32Update(nullptr, 0, 0x12345678u), 0x12345678u);
  EXPECT_EQ(Crc32Update(&a, -5, 0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST(Crc32Test, RunningRegisterContinuesAcrossCalls) {
  const auto data = Pattern(300);
  const uint32_t whole = Crc32Update(data.data(), 300, 0xFFFFFFFFu);
  const uint32_t first = Crc32Update(data.data(), 123, 0xFFFFFFFFu);
  EXPECT_EQ(Crc32Update(data.data() + 123, 177, first), whole);
}

TEST(PacketCipherTest, WorkingKeyComesFromXorOfKeyPairs) {
  PacketCipher c;
  c.SetKeyA(0x01020304u, 0x0A0B0C0Du);
  c.SetKeyB(0x10000000u, 0x000000F0u);
  const std::array<uint8_t, 8> expected{0x04, 0x03, 0x02, 0x11, 0xFD, 0x0C, 0x0B, 0x0A};
  EXPECT_EQ(c.WorkingKey(), expected);
  EXPECT_EQ(c.KeyWord(0), 0x01020304u);
  EXPECT_EQ(c.KeyWord(3), 0x000000F0u);
}

TEST(PacketCipherTest, EachKeyWordReachesOnlyItsHalfOfTheWorkingKey) {
  PacketCipher c = KeyedCipher();
  const auto before = c.WorkingKey();

  c.SetKeyB(0x0BADF00Du ^ 0xFFFFFFFFu, 0xCAFEBABEu);  // key word 2 changed
  auto after = c.WorkingKey();
  for (int i = 0; i < 4; ++i) EXPECT_NE(after[i], before[i]) << i;
  for (int i = 4; i < 8; ++i) EXPECT_EQ(after[i], before[i]) << i;

  c = KeyedCipher();
  c.SetKeyA(0x11223344u, 0x55667788u ^ 0x80808080u);  // key word 1 changed
  after = c.WorkingKey();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
  for (int i = 4; i < 8; ++i) EXPECT_NE(after[i], before[i]) << i;
}

TEST(PacketCipherTest, ConstructionTakesConfiguredKeysWithoutDerivingTheWorkingKey) {
  PacketCipher c;
  const std::array<uint8_t, 8> zero{};
  EXPECT_EQ(c.WorkingKey(), zero);
  c.DeriveKey();
  EXPECT_NE(c.WorkingKey(), zero);
}

// Pinned: files and servers depend on these exact bytes, so the default constants may never
// change.
TEST(PacketCipherTest, KeystreamKnownAnswer) {
  PacketCipher c;
  c.SetKeyA(0, 0);
  c.SetKeyB(0, 0);
  std::vector<uint8_t> zeros(10, 0), out(10);
  c.Encipher(10, zeros.data(), out.data());
  const std::vector<uint8_t> expected{0x87, 0x76, 0x5D, 0x8B, 0x14, 0x62, 0xBD, 0x75, 0xE3, 0xBE};
  EXPECT_EQ(out, expected);
}

// The keystream's factor, seed and multiplier come from the settings, for every instance alike,
// those made before the settings changed too.
TEST(PacketCipherTest, KeystreamFollowsTheConfiguredConstants) {
  struct Row {
    uint8_t factor;
    uint16_t seed, multiplier;
    std::vector<uint8_t> expected;  // ten zero bytes under zero keys
  };
  // Each byte is the state's high byte XOR the length byte (10 x factor).
  const Row rows[] = {
      {1, 0x0100, 1, std::vector<uint8_t>(10, 0x0B)},
      {1, 0x0100, 3, {0x0B, 0x09, 0x03, 0x11, 0x5B, 0xF9, 0xD3, 0x81, 0xAB, 0xE9}},
      {0, 0x0000, 0x6F1D, std::vector<uint8_t>(10, 0x00)},
  };
  struct Restore {
    ~Restore() { SetPacketCipherSettings(PacketCipherSettings{}); }
  } restore;
  PacketCipher earlier;
  earlier.SetKeyA(0, 0);
  earlier.SetKeyB(0, 0);
  for (const Row& r : rows) {
    PacketCipherSettings settings;
    settings.length_factor = r.factor;
    settings.stream_seed = r.seed;
    settings.stream_multiplier = r.multiplier;
    SetPacketCipherSettings(settings);
    std::vector<uint8_t> zeros(10, 0), out(10);
    earlier.Encipher(10, zeros.data(), out.data());
    EXPECT_EQ(out, r.expected) << int(r.factor) << " " << r.seed << " " << r.multiplier;
  }
  // Back to the defaults, the pinned stream again; a block sealed under other constants does not
  // open under them.
  PacketCipherSettings other;
  other.stream_seed = 0x1234;
  SetPacketCipherSettings(other);
  std::vector<uint8_t> plain = Pattern(20), sealed(20);
  earlier.Seal(20, plain.data(), sealed.data());
  SetPacketCipherSettings(PacketCipherSettings{});
  std::vector<uint8_t> opened(20);
  EXPECT_EQ(earlier.Open(20, sealed.data(), opened.data()), -1);
  std::vector<uint8_t> zeros(10, 0), out(10);
  earlier.Encipher(10, zeros.data(), out.data());
  EXPECT_EQ(out,
            (std::vector<uint8_t>{0x87, 0x76, 0x5D, 0x8B, 0x14, 0x62, 0xBD, 0x75, 0xE3, 0xBE}));
}

TEST(PacketCipherTest, RoundTripsAtManyLengthsAndInPlace) {
  const PacketCipher c = KeyedCipher();
  for (int32_t n : {1, 7, 8, 9, 255, 256, 257, 4096}) {
    const auto plain = Pattern(n);
    std::vector<uint8_t> cipher(n), back(n);
    c.Encipher(n, plain.data(), cipher.data());
    EXPECT_NE(cipher, plain) << n;
    c.Decipher(n, cipher.data(), back.data());
    EXPECT_EQ(back, plain) << n;

    std::vector<uint8_t> in_place = plain;
    c.Encipher(n, in_place.data(), in_place.data());
    EXPECT_EQ(in_place, cipher) << n;
  }
}

TEST(PacketCipherTest, DecipheringWithAnotherLengthOrKeyFails) {
  const PacketCipher c = KeyedCipher();
  const auto plain = Pattern(40);
  std::vector<uint8_t> cipher(40), back(40);
  c.Encipher(40, plain.data(), cipher.data());

  c.Decipher(39, cipher.data(), back.data());
  EXPECT_NE(std::vector<uint8_t>(back.begin(), back.begin() + 39),
            std::vector<uint8_t>(plain.begin(), plain.begin() + 39));

  PacketCipher other = KeyedCipher();
  other.SetKeyA(0x11223345u, 0x55667788u);
  other.Decipher(40, cipher.data(), back.data());
  EXPECT_NE(back, plain);
}

TEST(PacketCipherTest, NonPositiveLengthTouchesNothing) {
  const PacketCipher c = KeyedCipher();
  std::vector<uint8_t> buf{9, 9, 9};
  c.Encipher(0, buf.data(), buf.data());
  c.Encipher(-3, buf.data(), buf.data());
  EXPECT_EQ(buf, (std::vector<uint8_t>{9, 9, 9}));
}

TEST(PacketCipherTest, SealThenOpenGivesPlainLength) {
  const PacketCipher c = KeyedCipher();
  const auto plain = Pattern(50);
  std::vector<uint8_t> buffer(plain);
  buffer.resize(54);
  std::vector<uint8_t> sealed(54), opened(54);
  c.Seal(54, buffer.data(), sealed.data());
  // The CRC of the plain bytes was written into the caller's buffer and enciphered with them.
  EXPECT_EQ(Le32(buffer.data() + 50), Crc32Update(plain.data(), 50, 0xFFFFFFFFu));
  ASSERT_EQ(c.Open(54, sealed.data(), opened.data()), 50);
  EXPECT_EQ(std::vector<uint8_t>(opened.begin(), opened.begin() + 50), plain);
}

TEST(PacketCipherTest, OpenRejectsAnyFlippedByte) {
  const PacketCipher c = KeyedCipher();
  std::vector<uint8_t> buffer = Pattern(20);
  buffer.resize(24);
  std::vector<uint8_t> sealed(24), out(24);
  c.Seal(24, buffer.data(), sealed.data());
  for (int pos : {0, 10, 19, 20, 23}) {
    auto broken = sealed;
    broken[pos] ^= 0x01;
    EXPECT_EQ(c.Open(24, broken.data(), out.data()), -1) << pos;
  }
  EXPECT_EQ(c.Open(3, sealed.data(), out.data()), -1);
}

TEST(PacketCipherTest, SealOfEmptyPlainStoresInitialRegister) {
  const PacketCipher c = KeyedCipher();
  std::vector<uint8_t> buffer(4, 0), sealed(4), expected(4);
  c.Seal(4, buffer.data(), sealed.data());
  EXPECT_EQ(Le32(buffer.data()), 0xFFFFFFFFu);
  const std::vector<uint8_t> ones(4, 0xFF);
  c.Encipher(4, ones.data(), expected.data());
  EXPECT_EQ(sealed, expected);
  std::vector<uint8_t> out(4);
  EXPECT_EQ(c.Open(4, sealed.data(), out.data()), 0);
}

TEST(PacketCipherTest, SealMsgPutsCiphertextCrcInClearAndOpenMsgRoundTrips) {
  const PacketCipher c = KeyedCipher();
  const auto plain = Pattern(33);
  std::vector<uint8_t> sealed(37), expected_cipher(33), opened(33, 0);
  uint32_t sealed_len = 0;
  ASSERT_TRUE(c.SealMsg(33, plain.data(), sealed_len, sealed.data()));
  EXPECT_EQ(sealed_len, 37u);
  c.Encipher(33, plain.data(), expected_cipher.data());
  EXPECT_EQ(std::vector<uint8_t>(sealed.begin(), sealed.begin() + 33), expected_cipher);
  EXPECT_EQ(Le32(sealed.data() + 33), Crc32Update(expected_cipher.data(), 33, 0xFFFFFFFFu));

  uint32_t opened_len = 0;
  ASSERT_TRUE(c.OpenMsg(37, sealed.data(), opened_len, opened.data()));
  EXPECT_EQ(opened_len, 33u);
  EXPECT_EQ(opened, plain);
}

TEST(PacketCipherTest, OpenMsgRejectsFlippedByteAndLeavesOutputUntouched) {
  const PacketCipher c = KeyedCipher();
  const auto plain = Pattern(12);
  std::vector<uint8_t> sealed(16);
  uint32_t len = 0;
  c.SealMsg(12, plain.data(), len, sealed.data());
  for (int pos : {0, 11, 12, 15}) {
    auto broken = sealed;
    broken[pos] ^= 0x80;
    std::vector<uint8_t> out(12, 0xEE);
    EXPECT_FALSE(c.OpenMsg(16, broken.data(), len, out.data())) << pos;
    EXPECT_EQ(out, std::vector<uint8_t>(12, 0xEE)) << pos;
  }
  std::vector<uint8_t> out(4, 0xEE);
  EXPECT_FALSE(c.OpenMsg(2, sealed.data(), len, out.data()));
}

TEST(PacketCipherTest, SealPairsAreNotInterchangeable) {
  const PacketCipher c = KeyedCipher();
  const auto plain = Pattern(16);
  std::vector<uint8_t> sealed(20), out(20);
  uint32_t len = 0;
  c.SealMsg(16, plain.data(), len, sealed.data());
  EXPECT_EQ(c.Open(20, sealed.data(), out.data()), -1);
}

}  // namespace
}  // namespace vaelmoor
