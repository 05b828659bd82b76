#include "net/packet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vaelmoor {
namespace {

std::vector<uint8_t> Bytes(const CPacketStream& s) {
  return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetLength());
}

TEST(LoginPacketTest, DefaultLoginRequestIsThirtyNineExactBytes) {
  CPacketLogin login;
  const std::vector<uint8_t> expected{'0',                     // type
                                      0x00, 0x00,              // account id: empty text
                                      0x00, 0x00,              // password proof
                                      0x00, 0x00,              // login number
                                      0xBE, 0x00,              // login kind 190
                                      0x00, 0x00, 0x00, 0x00,  // proof mask
                                      0x00, 0x00,              // reserved
                                      0x00,                    // flag
                                      0x00, 0x00, 0x00, 0x00,  // client version
                                      0x00, 0x00,              // two bytes
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0x00,  // 8-byte value
                                      0x00, 0x00,  // text
                                      0x00,        // byte after the third text
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00};  // three texts
  EXPECT_EQ(Bytes(login.Write()), expected);
  EXPECT_EQ(expected.size(), 39u);
}

TEST(LoginPacketTest, AccountTextAndFieldsLandAtTheirOffsets) {
  CPacketLogin login;
  login.account_id = "ab";
  login.login_number = 0x1234;
  login.client_version = 0x01020304;
  login.value8 = 0x1122334455667788ull;
  login.byte3 = 1;
  const std::vector<uint8_t> b = Bytes(login.Write());
  ASSERT_EQ(b.size(), 41u);
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 5),
            (std::vector<uint8_t>{'0', 0x02, 0x00, 'a', 'b'}));
  EXPECT_EQ(b[7], 0x34);
  EXPECT_EQ(b[8], 0x12);
  EXPECT_EQ(b[9], 0xBE);
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 18, b.begin() + 22),
            (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01}));
  // The 8-byte value as two u32, low word first.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 24, b.begin() + 32),
            (std::vector<uint8_t>{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));
  EXPECT_EQ(b[34], 1);

  CPacketLogin back;
  back.Stream() = CPacketStream(b.data(), static_cast<int32_t>(b.size()));
  ASSERT_TRUE(back.Read().Ok());
  EXPECT_EQ(back.account_id, "ab");
  EXPECT_EQ(back.login_number, 0x1234);
  EXPECT_EQ(back.value8, 0x1122334455667788ull);
}

TEST(PacketStreamTest, TextIsCountedAndFollowedByAnUncountedNul) {
  CPacketStream s;
  const std::string text(300, 'q');
  s.PutString(text);
  ASSERT_TRUE(s.Ok());
  EXPECT_EQ(s.GetLength(), 302);
  EXPECT_EQ(s.GetData()[0], 0x2C);
  EXPECT_EQ(s.GetData()[1], 0x01);
  EXPECT_EQ(s.GetData()[302], 0);
}

TEST(PacketStreamTest, PutsStopOneByteShortOfCapacity) {
  CPacketStream s;
  for (int i = 0; i < 8191; ++i) {
    s.PutU8(static_cast<uint8_t>(i));
    ASSERT_TRUE(s.Ok()) << i;
  }
  s.PutU8(0xFF);
  EXPECT_FALSE(s.Ok());
  EXPECT_EQ(s.GetLength(), 8191);

  CPacketStream small(8);
  small.PutString("abcde");  // 2 + 5 = 7 < 8 fits, the NUL takes the last byte
  EXPECT_TRUE(small.Ok());
  small.Reset();
  small.PutString("abcdef");
  EXPECT_FALSE(small.Ok());
  EXPECT_EQ(small.GetLength(), 0);
}

TEST(PacketStreamTest, GetsRefuseToCrossTheEnd) {
  const std::vector<uint8_t> data{1, 2, 3, 4, 5, 6};
  CPacketStream s(data.data(), 6);
  uint8_t skip[3];
  s.GetBytes(skip, 3);
  uint32_t v = 0xDEAD;
  s.GetU32(v);
  EXPECT_FALSE(s.Ok());
  EXPECT_EQ(s.GetLength(), 3) << "a refused get leaves the position";

  const std::vector<uint8_t> text{0x05, 0x00, 'a', 'b'};
  CPacketStream t(text.data(), 4);
  std::string out = "keep";
  t.GetString(out);
  EXPECT_FALSE(t.Ok());
  EXPECT_EQ(out, "keep");
  EXPECT_EQ(t.GetLength(), 0);
}

TEST(LoginPayloadTest, ReadsStopAtTheEndOfThePayload) {
  const std::vector<uint8_t> p{'5', 0x00, 0x03, 0x00, 'a', 'b', 'c', 0x10, 0x27};
  LoginPayload in(p.data(), static_cast<int32_t>(p.size()), 1);
  EXPECT_EQ(in.GetU8(), 0);
  EXPECT_EQ(in.GetCountedString(), "abc");
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.GetU32(), 0u) << "only two bytes left";
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(in.GetString(0), "");
}

TEST(LoginFrameTest, FramesPayloadWithMarksAndLength) {
  const std::vector<uint8_t> payload{'2'};
  std::vector<uint8_t> frame(16);
  ASSERT_EQ(BuildLoginFrame(payload.data(), 1, frame.data(), 16), 7);
  EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.begin() + 7),
            (std::vector<uint8_t>{0xAA, 0x55, 0x01, 0x00, '2', 0x55, 0xAA}));
  std::vector<uint8_t> big(8192);
  std::vector<uint8_t> out(8200);
  EXPECT_EQ(BuildLoginFrame(big.data(), 8192, out.data(), 8200), 0);
  EXPECT_EQ(BuildLoginFrame(big.data(), 8191, out.data(), 8200), 8197);
}

}  // namespace
}  // namespace vaelmoor
