#include "net/udp_peer_socket.h"

#include <gtest/gtest.h>

#include "net_test_support.h"

namespace vaelmoor {
namespace {

using UdpPeerSocketTest = test::NetHooksTest;

TEST_F(UdpPeerSocketTest, PortsInUseMoveUdpPortOnToTheOneBound) {
  // Take two neighbouring ports so the first attempts fail.
  const SocketHandle a = UdpCreate();
  ASSERT_TRUE(SocketBindAny(a, 0));
  const uint16_t base = SocketBoundPort(a);
  const SocketHandle b = UdpCreate();
  const bool second_taken = SocketBindAny(b, static_cast<uint16_t>(base + 1));
  UdpPort = base;

  UdpPeerSocket peer;
  ASSERT_TRUE(peer.OpenSocket());
  EXPECT_TRUE(peer.IsOpen());
  EXPECT_EQ(UdpPort.load(), base + (second_taken ? 2 : 1));
  EXPECT_EQ(SocketBoundPort(peer.Socket()), UdpPort.load());

  // Opening again replaces the socket on the same port.
  ASSERT_TRUE(peer.OpenSocket());
  EXPECT_EQ(SocketBoundPort(peer.Socket()), UdpPort.load());
  EXPECT_EQ(peer.CloseSocket(), 1);
  EXPECT_EQ(peer.CloseSocket(), 0);
  SocketClose(a);
  SocketClose(b);
}

}  // namespace
}  // namespace vaelmoor
