/*
 * Tests UDP sockets on loopback: datagrams keep their boundaries and sender, and arrivals are
 * announced through a notification sink. The fixture binds two sockets to ports chosen by the
 * system; polling feeds the sink, and the tests compare the number of read notes with the receives
 * made so far.
 */
#include "platform/socket_udp.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"

namespace vaelmoor {
namespace {

struct Note {
  uint32_t message;
  int64_t event;
};

class UdpDatagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handle argument is ignored, as only b_ has events selected in these tests.
    SetUdpNotificationSink([this](uint32_t m, uint64_t, int64_t l) { notes_.push_back({m, l}); });
    for (SocketHandle* s : {&a_, &b_}) {
      *s = UdpCreate();
      ASSERT_TRUE(UdpBind(*s, ParseInetAddr("127.0.0.1"), 0));
    }
  }
  void TearDown() override {
    UdpClose(a_);
    UdpClose(b_);
    SetUdpNotificationSink(nullptr);
  }
  Ipv4SocketAddress AddressOf(SocketHandle s) const {
    // The bound port comes back in host order, while the address structure holds it in network
    // order.
    return MakeIpv4Address(ParseInetAddr("127.0.0.1"), HostToNetwork16(SocketBoundPort(s)));
  }
  int Reads() const {
    int n = 0;
    for (const Note& note : notes_) n += note.event == kFdRead ? 1 : 0;
    return n;
  }
  void PollFor(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) {
      PollUdpEvents();
      SleepMs(5);
    }
  }

  SocketHandle a_ = kInvalidSocket;
  SocketHandle b_ = kInvalidSocket;
  std::vector<Note> notes_;
};

TEST_F(UdpDatagramTest, DatagramsCarryTheirSenderAndEveryOneIsAnnounced) {
  ASSERT_TRUE(SelectUdpEvents(b_, 0x0405, kFdRead));
  const uint8_t hello[3] = {1, 2, 3};
  ASSERT_EQ(UdpSendTo(a_, hello, 3, AddressOf(b_)), 3);
  // Both datagrams are queued before the first poll, yet they share one notification.
  ASSERT_EQ(UdpSendTo(a_, hello, 0, AddressOf(b_)), 0);  // an empty datagram is still one
  PollFor(50);
  EXPECT_EQ(Reads(), 1);  // one per readiness until a receive re-arms it
  uint8_t in[16];
  Ipv4SocketAddress from;
  ASSERT_EQ(UdpRecvFrom(b_, in, sizeof in, from), 3);
  EXPECT_TRUE(SameEndpoint(from, AddressOf(a_)));
  EXPECT_EQ(notes_[0].message, 0x0405u);
  PollFor(50);
  EXPECT_EQ(Reads(), 2);  // the empty one waits: announced again
  // Zero is a received empty datagram, whereas -1 below means that nothing was waiting.
  EXPECT_EQ(UdpRecvFrom(b_, in, sizeof in, from), 0);
  PollFor(30);
  EXPECT_EQ(Reads(), 2);
  EXPECT_EQ(UdpRecvFrom(b_, in, sizeof in, from), -1);  // none left; non-blocking
}

TEST_F(UdpDatagramTest, ATakenPortCannotBeBoundTwice) {
  const SocketHandle c = UdpCreate();
  // The same address and port are already held by a_.
  EXPECT_FALSE(UdpBind(c, ParseInetAddr("127.0.0.1"), SocketBoundPort(a_)));
  UdpClose(c);
  EXPECT_EQ(UdpSendTo(kInvalidSocket, "x", 1, AddressOf(a_)), -1);
}

}  // namespace
}  // namespace vaelmoor
