/*
 * Tests the TCP wrapper over real loopback connections, with Winsock-style addresses, error codes
 * and event notifications. The fixture connects a client to a server socket and selects events on
 * the client; polling turns readiness into sink calls, which are collected in a list and counted.
 * Notifications are edge-like: one is given per readiness, and a receive arms the next, so the
 * order of polls and receives decides the counts.
 */
#include "platform/socket_tcp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_queue.h"
#include "support/poll_until.h"

namespace vaelmoor {
namespace {

TEST(InetAddrTest, ParsesLikeInetAddr) {
  struct Case {
    const char* text;
    uint32_t expected;  // first octet in the low byte
  };
  const std::vector<Case> cases = {
      {"127.0.0.1", 0x0100007Fu},  {"1.2.3.4", 0x04030201u},         {"0x7f.1", 0x0100007Fu},
      {"127.1", 0x0100007Fu},      {"10.1.258", 0x0201010Au},        {"0177.0.0.01", 0x0100007Fu},
      {"2130706433", 0x0100007Fu}, {"255.255.255.255", 0xFFFFFFFFu}, {"", 0xFFFFFFFFu},
      {"1.2.3.4.5", 0xFFFFFFFFu},  {"256.1.1.1", 0xFFFFFFFFu},       {"1..2", 0xFFFFFFFFu},
      {"08.1.1.1", 0xFFFFFFFFu},   {"localhost", 0xFFFFFFFFu},       {"1.2.3.4 ", 0xFFFFFFFFu},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInetAddr(c.text), c.expected) << c.text;
  EXPECT_EQ(FormatInetAddr(0x0100007Fu), "127.0.0.1");
}

// A connected client and server pair on loopback, with the client's notifications gathered in
// events_.
class SocketPairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_ = TcpListenLoopback(0);
    ASSERT_NE(listener_, kInvalidSocket);
    client_ = TcpCreate();
    ASSERT_NE(client_, kInvalidSocket);
    ASSERT_TRUE(TcpSetNoDelay(client_, true));
    ASSERT_TRUE(TcpConnect(client_, ParseInetAddr("127.0.0.1"), SocketBoundPort(listener_), 2000));
    // One thread can do both ends because the system completes the handshake from the listener's
    // backlog before accept is called.
    server_ = TcpAccept(listener_, 2000);
    ASSERT_NE(server_, kInvalidSocket);
    // The sink is set before events are selected, so it is in place for the first one. It captures
    // this, so TearDown must clear it before the fixture dies.
    SetSocketNotificationSink([this](uint32_t message, uint64_t wparam, int64_t lparam) {
      EXPECT_EQ(message, 0x0401u);
      EXPECT_EQ(wparam, static_cast<uint64_t>(client_));
      events_.push_back(lparam);
    });
    ASSERT_TRUE(SelectSocketEvents(client_, 0x0401, kFdRead | kFdWrite | kFdClose));
  }
  void TearDown() override {
    SetSocketNotificationSink(nullptr);
    SocketClose(client_);
    SocketClose(server_);
    SocketClose(listener_);
    ResetMessageQueue();
  }
  // Polls a few times, giving the loopback a moment between polls.
  void PollFor(uint32_t ms) {
    // Time is counted in sleeps of 5 ms, so 30 means six polls.
    for (uint32_t t = 0; t < ms; t += 5) {
      PollSocketEvents();
      SleepMs(5);
    }
  }
  int Count(int64_t event) const {
    int n = 0;
    for (int64_t e : events_) n += e == event;
    return n;
  }

  SocketHandle listener_ = kInvalidSocket, client_ = kInvalidSocket, server_ = kInvalidSocket;
  std::vector<int64_t> events_;
};

TEST_F(SocketPairTest, OneReadNotificationPerReadinessReArmedByEachReceive) {
  PollFor(30);
  EXPECT_EQ(Count(kFdWrite), 1) << "a connected socket can send once";
  EXPECT_EQ(Count(kFdRead), 0);

  const std::string data(100, 'd');
  ASSERT_EQ(SocketSend(server_, data.data(), 100), 100);
  PollFor(50);
  EXPECT_EQ(Count(kFdRead), 1) << "unread data does not repeat the notification";

  char buf[40];
  EXPECT_EQ(SocketRecv(client_, buf, 40), 40);
  PollFor(30);
  EXPECT_EQ(Count(kFdRead), 2) << "data remains after a receive: notified again";
  // 100 bytes sent less the 40 received.
  EXPECT_EQ(SocketPendingBytes(client_), 60);
  EXPECT_EQ(SocketRecv(client_, buf, 40), 40);
  // No poll runs between these two receives, so the 20 bytes left after the first are never
  // announced; by the next poll the socket is empty.
  EXPECT_EQ(SocketRecv(client_, buf, 40), 20);
  PollFor(30);
  EXPECT_EQ(Count(kFdRead), 2) << "drained: nothing to announce";
  EXPECT_EQ(Count(kFdClose), 0);
  ASSERT_EQ(SocketSend(server_, "more", 4), 4);
  PollFor(30);
  EXPECT_EQ(Count(kFdRead), 3) << "new data after a drain is announced";
}

TEST_F(SocketPairTest, PeerCloseGivesOneCloseNotificationAfterTheData) {
  ASSERT_EQ(SocketSend(server_, "abc", 3), 3);
  SocketClose(server_);
  // Marks the handle as gone, so that TearDown does not close its old number again.
  server_ = kInvalidSocket;
  PollFor(50);
  EXPECT_EQ(Count(kFdRead), 1);
  EXPECT_EQ(Count(kFdClose), 0) << "the data is read first";
  char buf[8];
  EXPECT_EQ(SocketRecv(client_, buf, 8), 3);
  PollFor(50);
  EXPECT_EQ(Count(kFdClose), 1);
  PollFor(30);
  EXPECT_EQ(Count(kFdClose), 1);
  // Zero means that the peer ended the stream in order; an error would be -1.
  EXPECT_EQ(SocketRecv(client_, buf, 8), 0);
}

TEST_F(SocketPairTest, SendToAClosedPeerFailsWithoutASignal) {
  SocketClose(server_);
  server_ = kInvalidSocket;
  SleepMs(20);
  // The first sends may still succeed, since the system accepts data before the peer's reset
  // arrives. The loop repeats until one fails; an unsuppressed SIGPIPE would end the test process
  // instead.
  std::vector<char> big(1 << 16, 'x');
  int32_t result = 0;
  for (int i = 0; i < 50 && result >= 0; ++i) result = SocketSend(client_, big.data(), 65536);
  EXPECT_EQ(result, -1);
  EXPECT_NE(LastSocketError(), 0);
}

// The poll step rides on the message queue's sources: a socket selected after the queue was
// reset still has its events found by the main thread's peeks.
TEST_F(SocketPairTest, SelectedAfterAQueueResetTheMainThreadsPeeksStillPoll) {
  ResetMessageQueue();
  BindMessageQueueToThisThread();
  ASSERT_TRUE(SelectSocketEvents(client_, 0x0401, kFdRead | kFdWrite | kFdClose));
  WindowMessage message;
  // Only the peek is called here, not PollSocketEvents, so a notification can arrive only through
  // the queue's own polling.
  test::PollUntil([&] {
    PeekWindowMessage(message);
    return Count(kFdWrite) != 0;
  });
  EXPECT_EQ(Count(kFdWrite), 1);
}

TEST(SocketConnectTest, RefusedConnectReportsAnError) {
  const SocketHandle l = TcpListenLoopback(0);
  // Borrowing a port from a listener and closing it gives a port with nobody listening, so the
  // connect is refused rather than timed out.
  const uint16_t port = SocketBoundPort(l);
  SocketClose(l);
  const SocketHandle s = TcpCreate();
  EXPECT_FALSE(TcpConnect(s, ParseInetAddr("127.0.0.1"), port, 2000));
  EXPECT_EQ(LastSocketError(), kWsaEConnRefused);
  SocketClose(s);
  // An invalid handle fails with its own error code, which replaces the refusal recorded above.
  EXPECT_EQ(SocketSend(kInvalidSocket, "x", 1), -1);
  EXPECT_EQ(LastSocketError(), kWsaENotSock);
  EXPECT_EQ(SocketPendingBytes(kInvalidSocket), -1);
}

TEST(SocketUdpTest, BindsAndSetsBufferSizes) {
  const SocketHandle u = UdpCreate();
  ASSERT_NE(u, kInvalidSocket);
  EXPECT_TRUE(SocketBindAny(u, 0));
  // Binding to port 0 lets the system choose, so the port read back must be a real one.
  EXPECT_NE(SocketBoundPort(u), 0);
  EXPECT_TRUE(SocketSetBufferSizes(u, 320000, 320000));
  SocketClose(u);
}

}  // namespace
}  // namespace vaelmoor
