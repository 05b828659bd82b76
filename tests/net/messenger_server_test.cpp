#include "net/messenger_server.h"

#include <gtest/gtest.h>
#include <liblzf/lzf.h>

#include <vector>

#include "net/net_ciphers.h"
#include "net/net_settings.h"
#include "net/wire_bytes.h"
#include "net_test_support.h"
#include "platform/message_queue.h"
#include "support/loopback_server.h"
#include "support/messenger_port_fake.h"

namespace vaelmoor {
namespace {

using test::LoopbackServer;
using test::NetHooksTest;

std::vector<uint8_t> Message(uint16_t id, size_t body) {
  std::vector<uint8_t> m(2 + body);
  PutLe16(m.data(), id);
  for (size_t i = 0; i < body; ++i) m[2 + i] = static_cast<uint8_t>(i * 3 + 1);
  return m;
}

// A frame as the server sends it: optionally compressed, then sealed with the messenger cipher.
std::vector<uint8_t> ServerFrame(const std::vector<uint8_t>& message, uint8_t flags = 2,
                                 bool break_check = false) {
  std::vector<uint8_t> payload = message;
  if (flags & 1) {
    std::vector<uint8_t> packed(message.size() * 2 + 16);
    const unsigned n = lzf_compress(message.data(), message.size(), packed.data(), packed.size());
    EXPECT_GT(n, 0u);
    packed.resize(n);
    payload = packed;
  }
  if (flags & 2) {
    std::vector<uint8_t> sealed(payload.size() + 4);
    uint32_t len = 0;
    MessengerCipher().SealMsg(static_cast<int32_t>(payload.size()), payload.data(), len,
                              sealed.data());
    payload = sealed;
  }
  const uint32_t n = static_cast<uint32_t>(payload.size()) + 4;
  std::vector<uint8_t> f(n + 8);
  f[0] = 0xAA;
  f[1] = 0x55;
  PutLe32(f.data() + 2, n);
  PutLe16(f.data() + 6, 0x4242);
  f[8] = flags;
  std::copy(payload.begin(), payload.end(), f.begin() + 9);
  f[n + 5] = MessengerCheckByte(f.data() + 6, static_cast<int32_t>(n - 1));
  if (break_check) f[n + 5] ^= 0x5A;
  f[n + 6] = 0x55;
  f[n + 7] = 0xAA;
  return f;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class MessengerTest : public NetHooksTest {
 protected:
  void SetUp() override {
    NetHooksTest::SetUp();
    SetUpLinkCiphers();
    SetMessengerPort(&port_);
  }
  void TearDown() override {
    SetMessengerPort(nullptr);
    NetHooksTest::TearDown();
  }
  // Puts bytes into the ring and runs the frame loop as a read notification would.
  void Deliver(CMessengerServer& link, const std::vector<uint8_t>& bytes) {
    link.PacketManager().Ring().Write(bytes.data(), static_cast<int32_t>(bytes.size()));
    uint8_t frame[65536];
    uint32_t n = 0;
    while (link.PacketManager().GetPacket(frame, n)) frames_.emplace_back(frame, frame + n);
  }
  test::MessengerPortFake port_;
  std::vector<std::vector<uint8_t>>& dispatched_ = port_.payloads;
  std::vector<std::vector<uint8_t>> frames_;
  std::vector<uint16_t>& ids_ = port_.ids;
};

TEST_F(MessengerTest, StrayLeadingByteIsDroppedAndLoggedFromATestServer) {
  LoopbackServer server;
  CMessengerServer& link = GetMessengerServer();
  ASSERT_EQ(link.Connect(0, 100, "127.0.0.1", server.port_text()), 1);
  ASSERT_TRUE(server.WaitAccepted(1));
  const auto message = Message(3051, 10);
  ASSERT_TRUE(server.Send(Concat({{0x00}, ServerFrame(message)})));

  WindowMessage m;
  for (int i = 0; i < 200 && dispatched_.empty(); ++i) {
    if (WaitWindowMessage(m, 10) && m.message == kMessengerServerMessage &&
        (m.lParam & 0xFFFF) == kFdRead)
      link.OnReceive();
  }
  ASSERT_EQ(dispatched_.size(), 1u);
  EXPECT_EQ(dispatched_[0], message);
  EXPECT_EQ(ids_[0], 3051);
  EXPECT_TRUE(Logged("Dropped 1 bytes from packet circular buffer"));
  link.Disconnect();
}

TEST_F(MessengerTest, OversizedLengthCostsTheTwoMarkerBytesAndTheSearchGoesOn) {
  CMessengerServer link;
  std::vector<uint8_t> bad{0xAA, 0x55, 0, 0, 0, 0, 0, 0};
  PutLe32(bad.data() + 2, 70000);
  Deliver(link, Concat({bad, ServerFrame(Message(5, 4))}));
  EXPECT_TRUE(Logged("Packet Invalid DataLen(70000)"));
  // Two marker bytes, then the six length and padding bytes one by one.
  EXPECT_TRUE(Logged("Dropped 8 bytes from packet circular buffer"));
  ASSERT_EQ(frames_.size(), 1u);
}

TEST_F(MessengerTest, TooShortLengthIsRefusedLikeAnOversizedOne) {
  CMessengerServer link;
  const std::vector<uint8_t> bad{0xAA, 0x55, 2, 0, 0, 0, 0x55, 0xAA, 0, 0};
  Deliver(link, bad);
  EXPECT_TRUE(Logged("Packet Invalid DataLen(2)"));
  EXPECT_TRUE(frames_.empty());
}

TEST_F(MessengerTest, HalfAFrameWaitsAndIsDeliveredOnce) {
  CMessengerServer link;
  const auto f = ServerFrame(Message(7, 40));
  Deliver(link, std::vector<uint8_t>(f.begin(), f.begin() + 20));
  EXPECT_TRUE(frames_.empty());
  EXPECT_EQ(link.PacketManager().Ring().Length(), 20u);
  Deliver(link, std::vector<uint8_t>(f.begin() + 20, f.end()));
  ASSERT_EQ(frames_.size(), 1u);
  EXPECT_EQ(frames_[0].size(), f.size() - 8);
  EXPECT_EQ(link.PacketManager().Ring().Length(), 0u);
}

TEST_F(MessengerTest, WrongEndMarkCostsTwoBytes) {
  CMessengerServer link;
  auto f = ServerFrame(Message(7, 4));
  f.back() = 0;
  Deliver(link, f);
  EXPECT_TRUE(Logged("Invalid Packet End"));
  EXPECT_TRUE(frames_.empty());
}

// Feeds frames straight into a connected link's receive path.
class MessengerLinkTest : public MessengerTest {
 protected:
  void SetUp() override {
    MessengerTest::SetUp();
    ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    ASSERT_TRUE(server_.WaitAccepted(1));
  }
  void TearDown() override {
    link_.Disconnect();
    MessengerTest::TearDown();
  }
  void ServerSendsAndClientReads(const std::vector<uint8_t>& bytes, size_t expect_dispatched) {
    ASSERT_TRUE(server_.Send(bytes));
    for (int i = 0; i < 200 && dispatched_.size() < expect_dispatched; ++i) {
      SleepMs(5);
      link_.OnReceive();
    }
  }
  LoopbackServer server_;
  CMessengerServer link_;
};

TEST_F(MessengerLinkTest, FramesAreOpenedUnpackedAndDispatchedInOrder) {
  const auto a = Message(3051, 300);
  const auto b = Message(3051, 2);
  const auto c = Message(3051, 50);
  ServerSendsAndClientReads(Concat({ServerFrame(a), ServerFrame(b, 3), ServerFrame(c, 0)}), 3);
  ASSERT_EQ(dispatched_.size(), 3u);
  EXPECT_EQ(dispatched_[0], a);
  EXPECT_EQ(dispatched_[1], b);
  EXPECT_EQ(dispatched_[2], c);
  EXPECT_EQ(ids_, (std::vector<uint16_t>{3051, 3051, 3051}));
}

TEST_F(MessengerLinkTest, WrongCheckByteIsLoggedButTheFrameIsUsed) {
  const auto a = Message(3051, 6);
  ServerSendsAndClientReads(ServerFrame(a, 2, true), 1);
  ASSERT_EQ(dispatched_.size(), 1u);
  bool logged = false;
  for (const auto& l : log_.Lines()) logged |= l.rfind(" >> Msg CheckSum Error - ", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST_F(MessengerLinkTest, FrameThatDoesNotOpenIsDropped) {
  auto f = ServerFrame(Message(3051, 6));
  f[10] ^= 0xFF;  // ciphertext changed: its trailing CRC no longer matches
  f[f.size() - 3] = MessengerCheckByte(f.data() + 6, static_cast<int32_t>(f.size() - 9));
  ServerSendsAndClientReads(Concat({f, ServerFrame(Message(3051, 1))}), 1);
  ASSERT_EQ(dispatched_.size(), 1u);
  EXPECT_EQ(ids_[0], 3051);
  EXPECT_EQ(dispatched_[0], Message(3051, 1));  // the good frame, not the dropped one
  EXPECT_TRUE(Logged("##Recv to Msg - Decryption Error"));
}

TEST_F(MessengerLinkTest, SendingWaitsForTheSessionStartAndSealsEachFrame) {
  const auto message = Message(3002, 20);
  EXPECT_FALSE(link_.Send(message.data(), static_cast<int32_t>(message.size())));
  EXPECT_TRUE(Logged("Send Fail to Msg(m_bSend)  - 3002"));

  link_.OnSessionStart(0x11111111u, 0x22222222u);
  EXPECT_EQ(MessengerCipher().KeyWord(0), 0x11111111u);
  EXPECT_EQ(MessengerCipher().KeyWord(2), GetNetSettings().messenger_key_b[0]);
  EXPECT_FALSE(link_.Send(message.data(), 0));
  ASSERT_TRUE(link_.Send(message.data(), static_cast<int32_t>(message.size())));
  ASSERT_TRUE(server_.WaitReceived(message.size() + 16));
  const auto f = server_.received();
  ASSERT_EQ(f.size(), message.size() + 16);
  const uint32_t n = GetLe32(f.data() + 2);
  EXPECT_EQ(n, message.size() + 8);
  EXPECT_EQ(f[8], 2);
  EXPECT_EQ(f[n + 5], MessengerCheckByte(f.data() + 6, static_cast<int32_t>(n - 1)));
  EXPECT_EQ(f[n + 6], 0x55);
  EXPECT_EQ(f[n + 7], 0xAA);
  std::vector<uint8_t> opened(message.size());
  uint32_t len = 0;
  ASSERT_TRUE(
      MessengerCipher().OpenMsg(static_cast<int32_t>(n - 4), f.data() + 9, len, opened.data()));
  EXPECT_EQ(opened, message);

  // The sequence number goes up by one per frame, across links.
  const uint16_t first = GetLe16(f.data() + 6);
  ASSERT_TRUE(link_.Send(message.data(), static_cast<int32_t>(message.size())));
  ASSERT_TRUE(server_.WaitReceived(2 * (message.size() + 16)));
  EXPECT_EQ(GetLe16(server_.received().data() + f.size() + 6), static_cast<uint16_t>(first + 1));

  link_.Disconnect();
  EXPECT_FALSE(link_.SendAllowed());
  EXPECT_FALSE(link_.Send(message.data(), static_cast<int32_t>(message.size())));
  EXPECT_TRUE(Logged("Send Fail to Msg(m_bActive)  - 3002"));
}

TEST(MessengerRingTest, GrowsInSixtyFourKilobyteSteps) {
  CCircularBufferSC ring(0xA0000);
  std::vector<uint8_t> block(600000, 1);
  ASSERT_TRUE(ring.Write(block.data(), 600000));
  EXPECT_EQ(ring.Capacity(), 655360u);
  std::vector<uint8_t> more(70000, 2);
  ASSERT_TRUE(ring.Write(more.data(), 70000));
  EXPECT_EQ(ring.Capacity(), 720896u);
  EXPECT_EQ(ring.Length(), 670000u);
  EXPECT_EQ(ring.PeekByte(599999), 1);
  EXPECT_EQ(ring.PeekByte(600000), 2);
  EXPECT_FALSE(ring.Write(more.data(), 0));
}

TEST(MessengerRingTest, WrappedBytesKeepTheirOrderThroughGrowth) {
  CCircularBufferSC ring(16);
  std::vector<uint8_t> a{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  ring.Write(a.data(), 10);
  ASSERT_TRUE(ring.Skip(8));
  std::vector<uint8_t> b{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  ring.Write(b.data(), 10);  // wraps inside 16
  EXPECT_EQ(ring.Capacity(), 16u);
  std::vector<uint8_t> c(10, 20);
  ring.Write(c.data(), 10);  // grows
  std::vector<uint8_t> out(ring.Length());
  ring.Peek(out.data(), static_cast<uint32_t>(out.size()), 0);
  EXPECT_EQ(out.front(), 8);
  EXPECT_EQ(out[11], 19);
  EXPECT_EQ(out.back(), 20);
  EXPECT_FALSE(ring.Skip(1000));
}

}  // namespace
}  // namespace vaelmoor
