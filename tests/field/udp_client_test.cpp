/*
 * Runs the UDP client against real loopback sockets and checks what it sends, what it accepts and
 * how it counts the traffic. Datagrams have two ways in: sent to the client's port and picked up
 * by Pump(), which includes the sender rules, or handed to OnPacket directly with an invented
 * sender. Messages that get through appear in handled_, in order, with their copies in records_.
 * The send tests read the peer and relay sockets instead, and each Collect() empties its socket
 * for the next check.
 */
#include "field/udp_client.h"

#include "field/relay_message_registry.h"

#include <cstdint>
#include <fstream>

#include "field_test_support.h"
#include "platform/file_io.h"

namespace vaelmoor::test {
namespace {

// A UDP endpoint on 127.0.0.1 standing in for the relay or a peer.
class UdpEndpoint {
 public:
  UdpEndpoint() : socket_(UdpCreate()) {
    // Port 0 lets the system choose a free port, which port() reads back.
    UdpBind(socket_, ParseInetAddr("127.0.0.1"), 0);
    SelectUdpEvents(socket_, 0, 0);  // non-blocking, no notifications
  }
  ~UdpEndpoint() { UdpClose(socket_); }
  uint16_t port() const { return SocketBoundPort(socket_); }
  Ipv4SocketAddress address() const {
    return MakeIpv4Address(ParseInetAddr("127.0.0.1"), HostToNetwork16(port()));
  }
  void SendTo(uint16_t port, const std::vector<uint8_t>& bytes) {
    UdpSendTo(socket_, bytes.data(), static_cast<int32_t>(bytes.size()),
              MakeIpv4Address(ParseInetAddr("127.0.0.1"), HostToNetwork16(port)));
  }
  // Every datagram that arrives within `ms`.
  std::vector<std::vector<uint8_t>> Collect(uint32_t ms = 100) {
    std::vector<std::vector<uint8_t>> out;
    // Larger than the 65535 bytes a UDP datagram can reach, so none is cut off.
    std::vector<uint8_t> buffer(70000);
    for (uint32_t waited = 0; waited <= ms; waited += 5) {
      Ipv4SocketAddress from;
      int32_t n;
      // A result of 0 is an empty datagram and counts as received; a negative one ends the inner
      // loop. With ms = 30 the outer loop polls 7 times, from 0 to 30 in steps of 5.
      while ((n = UdpRecvFrom(socket_, buffer.data(), 70000, from)) >= 0)
        out.emplace_back(buffer.begin(), buffer.begin() + n);
      SleepMs(5);
    }
    return out;
  }

 private:
  SocketHandle socket_;
};

class UdpRelayTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ConnectTo(server_);
    MyCharacterId = 7;
    UdpRelayPort = relay_.port();
    ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
    map_.theme = 3;
    map_.stage = 4;
    net_stage_.own_player = true;
  }
  // A relay message of `type` about character `index`, `size` bytes.
  static std::vector<uint8_t> About(uint16_t type, uint16_t size, uint32_t index) {
    auto m = PlainMessage(type, size);
    PutLe32(m.data() + 12, index);
    return m;
  }
  // Lets the client take every waiting datagram.
  void Pump() {
    for (int i = 0; i < 20; ++i) {
      GetUdpClient().OnReceive();
      SleepMs(5);
    }
  }
  uint16_t ClientPort() const { return GetUdpClient().BoundPort(); }

  LoopbackServer server_;
  UdpEndpoint relay_;
};

TEST_F(UdpRelayTest, HelloNamesTheOwnCharacterAndPointsAtTheRelay) {
  SendRelayHello();
  const auto got = relay_.Collect();
  ASSERT_EQ(got.size(), 1u);
  // In little-endian words: 0x0105, type 36, size 16, and a check equal to their sum, 261 + 36 +
  // 16 = 313 = 0x0139. The own id 7 follows twice, first closing the header and then as the
  // payload.
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x24, 0x00, 0x10, 0x00, 0x39, 0x01,
                                         0x07, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
  EXPECT_EQ(got[0], expected);
  EXPECT_EQ(GetUdpClient().RelayText(), "127.0.0.1");
  EXPECT_GE(ClientPort(), 8000);
}

TEST_F(UdpRelayTest, PortSearchSkipsATakenPort) {
  const uint16_t taken = ClientPort();
  // The search starts at UdpPort, which the first client still holds, so the second has to move up
  // and store the port it found.
  UdpPort = taken;
  CUdpClient second;
  ASSERT_EQ(second.OpenSocket(), 1);
  EXPECT_GT(second.BoundPort(), taken);
  EXPECT_EQ(UdpPort, second.BoundPort());
}

TEST_F(UdpRelayTest, DatagramsAreTakenOnlyFromTheRelayOrTheSlotsGivenAddress) {
  SendRelayHello();
  relay_.Collect(10);
  UdpEndpoint peer, stranger;
  SetPeerSlot(5, "127.0.0.1", "127.0.0.1", u"Five", u"Five", HostToNetwork16(peer.port()), 3, 4);
  party_.in_party = true;

  peer.SendTo(ClientPort(), About(47, 20, 5));      // from the slot's own address: taken
  stranger.SendTo(ClientPort(), About(47, 20, 5));  // claims slot 5 from elsewhere: refused
  stranger.SendTo(ClientPort(), About(47, 20, 6));  // a slot nobody holds: refused
  peer.SendTo(ClientPort(), About(161, 32, 5));     // no index: only the relay may send it
  peer.SendTo(ClientPort(), About(752, 16, 5));     // the own mana: only from the relay
  relay_.SendTo(ClientPort(), About(161, 32, 5));
  relay_.SendTo(ClientPort(), About(752, 16, 5));
  relay_.SendTo(ClientPort(), About(42, 40, 6));
  peer.SendTo(ClientPort(), About(47, 20, 7));  // the own index: dropped before anything
  Pump();
  EXPECT_EQ(handled_, (std::vector<uint32_t>{47, 161, 752, 42}));
  EXPECT_EQ(GetUdpClient().traffic.recv_from_server_total, 20 + 32 + 16 + 40);
}

TEST_F(UdpRelayTest, AddressRulesLearnOnlyFromDirectSendersAndSetOnSync) {
  SendRelayHello();
  Ipv4SocketAddress relay;
  GetUdpClient().GetRelayAddress(relay);
  SetPeerSlot(5, "10.0.0.5", "192.168.0.5", u"Five", u"Five", HostToNetwork16(9005), 3, 4);
  // A copy, since the sync below overwrites the slot's address.
  const Ipv4SocketAddress given = PeerSlots()[5].address;
  auto& udp = GetUdpClient();

  udp.OnPacket(About(39, 48, 5).data(), 48, relay, "127.0.0.1");
  EXPECT_TRUE(SameEndpoint(PeerSlots()[5].address, given));  // through the relay: unchanged
  udp.OnPacket(About(38, 124, 5).data(), 124, relay, "127.0.0.1");
  EXPECT_TRUE(SameEndpoint(PeerSlots()[5].address, relay));  // a sync points it at the relay
  EXPECT_EQ(PeerSlots()[5].ready, 0);
  EXPECT_EQ(syncs_.syncs, std::vector<int32_t>{5});  // and asks the stage's answer
  EXPECT_EQ(handled_, (std::vector<uint32_t>{39, 38}));
  udp.OnPacket(About(39, 48, 5).data(), 48, given, "10.0.0.5");
  EXPECT_TRUE(SameEndpoint(PeerSlots()[5].address, given));  // straight from the peer
  EXPECT_EQ(udp.traffic.recv_from_server_total, 48 + 124);
  EXPECT_EQ(udp.traffic.recv_from_user_total, 48);
}

// OnPacket is called directly, so the check of the sender's address made on the receive path does
// not come into play.
TEST_F(UdpRelayTest, DispatcherDropsBadChecksIgnoredTypesAndBadIndices) {
  auto& udp = GetUdpClient();
  const Ipv4SocketAddress nowhere;
  auto bad = About(39, 48, 5);
  // Offset 6 holds the check, the sum of the first three words.
  PutLe16(bad.data() + 6, 0);
  udp.OnPacket(bad.data(), 48, nowhere, "x");
  EXPECT_EQ(udp.traffic.recv_from_user_total, 0);  // not even counted
  udp.OnPacket(About(222, 16, 5).data(), 16, nowhere, "x");
  EXPECT_EQ(udp.traffic.recv_from_user_total, 16);  // counted, then dropped
  for (uint32_t index : {2000u, 0xFFFFFFFFu})
    udp.OnPacket(About(39, 48, index).data(), 48, nowhere, "x");
  udp.OnPacket(About(266, 36, 5).data(), 36, nowhere, "x");  // no row
  auto short_move = About(39, 48, 5);
  udp.OnPacket(short_move.data(), 14, nowhere, "x");  // too short for its index
  EXPECT_TRUE(handled_.empty());

  auto move = About(39, 48, 5);
  move[29] = 254;
  udp.OnPacket(move.data(), 48, nowhere, "x");
  move[29] = 255;
  udp.OnPacket(move.data(), 30, nowhere, "x");  // a short one: the copy is padded with zeros
  // Type 703 is judged by the word at offset 16. Here -1 at offset 12 passes because 5 stands at
  // 16, while the reverse, 5 at 12 and 2000 at 16, is dropped.
  auto effect = About(703, 24, 0xFFFFFFFF);
  PutLe32(effect.data() + 16, 5);
  udp.OnPacket(effect.data(), 24, nowhere, "x");
  auto reverse = About(703, 24, 5);
  PutLe32(reverse.data() + 16, 2000);
  udp.OnPacket(reverse.data(), 24, nowhere, "x");
  udp.OnPacket(About(560, 20, 5).data(), 20, nowhere, "x");   // no board game: no handler
  EXPECT_EQ(handled_, (std::vector<uint32_t>{39, 39, 703}));  // the second a route move
  ASSERT_EQ(records_[1].size(), 48u);
  // Byte 29 was the last one sent. Byte 30 held 30 in the buffer, so the 0 comes from the padding
  // and not from a read beyond the 30 bytes given.
  EXPECT_EQ(records_[1][29], 255);
  EXPECT_EQ(records_[1][30], 0);
}

// A type nobody registered is dropped quietly; its slot rule still applies.
TEST_F(UdpRelayTest, UnregisteredTypesAreDroppedButTheirSlotRuleHolds) {
  GetRelayMessageRegistry().Clear();  // the recorder puts its handlers back afterwards
  SetPeerSlot(5, "10.0.0.5", "192.168.0.5", u"Five", u"Five", HostToNetwork16(9005), 3, 4);
  const Ipv4SocketAddress from = MakeIpv4Address(ParseInetAddr("10.0.0.6"), HostToNetwork16(9006));
  GetUdpClient().OnPacket(About(47, 20, 5).data(), 20, from, "10.0.0.6");
  EXPECT_TRUE(handled_.empty());
  // The slot takes the new sender's address even with no handler, so the slot rule must not depend
  // on finding one.
  EXPECT_TRUE(SameEndpoint(PeerSlots()[5].address, from));
}

TEST_F(UdpRelayTest, TrafficTotalsWrapAfterTwoGibibytes) {
  auto& udp = GetUdpClient();
  udp.traffic.recv_from_user_total = INT32_MAX - 10;
  udp.OnPacket(About(222, 16, 5).data(), 16, Ipv4SocketAddress{}, "x");
  // INT32_MAX - 10 + 16 is 6 past the maximum: the first step lands on INT32_MIN, the other five
  // on INT32_MIN + 5. Signed overflow is undefined in C++, so the addition has to wrap by other
  // means.
  EXPECT_EQ(udp.traffic.recv_from_user_total, INT32_MIN + 5);
  EXPECT_EQ(udp.traffic.recv_from_user_max, 16);
}

TEST_F(UdpRelayTest, PeerSendsAreSingleAndRelaySendsAreGuarded) {
  SendRelayHello();
  relay_.Collect(10);
  UdpEndpoint peer;
  auto& udp = GetUdpClient();
  const auto move = About(39, 48, 7);
  udp.SendToPeer(peer.address(), move.data(), 48);
  EXPECT_EQ(peer.Collect().size(), 1u);  // and no copy to any gateway

  // Three sends that must not leave, each stopped by its own guard: 11 bytes is shorter than the
  // 12-byte header, then the disabled flag, then theme 0. The flag is cleared before theme 0 is
  // tried, so one guard cannot hide the lack of another.
  udp.SendToRelay(move.data(), 11);
  UdpDisabled = 1;
  udp.SendToRelay(move.data(), 48);
  UdpDisabled = 0;
  map_.theme = 0;
  udp.SendToRelay(move.data(), 48);
  EXPECT_TRUE(relay_.Collect().empty());
  map_.theme = 3;
  udp.SendToRelay(move.data(), 48);
  const auto got = relay_.Collect();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], move);
}

TEST_F(UdpRelayTest, BroadcastReachesPeersOnTheOwnMapAndDispatchesLocally) {
  UdpEndpoint a, b, elsewhere;
  SetPeerSlot(7, "127.0.0.1", "127.0.0.1", u"Me", u"Me", HostToNetwork16(ClientPort()), 10, 26);
  SetPeerSlot(3, "127.0.0.1", "127.0.0.1", u"A", u"A", HostToNetwork16(a.port()), 10, 26);
  SetPeerSlot(9, "127.0.0.1", "127.0.0.1", u"B", u"B", HostToNetwork16(b.port()), 10, 26);
  SetPeerSlot(11, "127.0.0.1", "127.0.0.1", u"C", u"C", HostToNetwork16(elsewhere.port()), 10, 27);
  auto& udp = GetUdpClient();
  const auto dead = About(47, 20, 7);

  // map_ still says theme 3, stage 4, so the peers are chosen by comparing their slots with the
  // own slot 7, at 10 and 26.
  udp.BroadcastMsg47(dead.data());
  EXPECT_EQ(a.Collect(30).size(), 1u);
  EXPECT_EQ(b.Collect(30).size(), 1u);
  EXPECT_TRUE(elsewhere.Collect(30).empty());  // same theme, other stage
  EXPECT_EQ(handled_.size(), 1u);              // applied to the own character too

  ArenaRelayMode = 1;
  // The arena rule looks at map_ and not at the slots: 10 and 26 limit the send to slot 3, while
  // stage 27 below reaches both peers again with the mode still on.
  map_.theme = 10;
  map_.stage = 26;
  udp.BroadcastMsg47(dead.data());
  EXPECT_EQ(a.Collect(30).size(), 1u);
  EXPECT_TRUE(b.Collect(30).empty());  // only the lowest-indexed peer in the arena
  map_.stage = 27;
  udp.BroadcastMsg47(dead.data());
  EXPECT_EQ(a.Collect(30).size() + b.Collect(30).size(), 2u);

  stage_.own_state = 202;
  udp.BroadcastMsg47(dead.data());  // in the board game without a partner: nobody
  UdpDisabled = 1;
  stage_.own_state = 0;
  udp.BroadcastMsg47(dead.data());
  EXPECT_TRUE(a.Collect(30).empty());
  EXPECT_TRUE(b.Collect(30).empty());
  EXPECT_EQ(handled_.size(), 5u);  // every broadcast still dispatched locally
}

TEST_F(UdpRelayTest, PartyMessagesUseTheLocalAddressBehindTheSameRouter) {
  UdpEndpoint near_member, far_member;
  OwnPublicIpText = "203.0.113.9";
  UdpPort = near_member.port();  // the port a same-network member listens on
  // Member 4 shares the own public address, so its local address is used with UdpPort, although
  // its own port is 0. Member 5 has another public address and is reached there on its own port. A
  // copy for the own member 7 would bring near_member to two, and member 6 would do the same for
  // far_member if the walk passed the -1.
  party_.members = {{7, "203.0.113.9", "127.0.0.1", 0},
                    {4, "203.0.113.9", "127.0.0.1", 0},
                    {5, "127.0.0.1", "10.9.9.9", HostToNetwork16(far_member.port())},
                    {-1, "127.0.0.1", "127.0.0.1", HostToNetwork16(far_member.port())},
                    {6, "127.0.0.1", "127.0.0.1", HostToNetwork16(far_member.port())}};
  const auto hp = About(161, 32, 7);
  GetUdpClient().SendToParty(hp.data());
  EXPECT_EQ(near_member.Collect(30).size(), 1u);
  EXPECT_EQ(far_member.Collect(30).size(), 1u);  // the walk ends at the negative index
}

TEST_F(UdpRelayTest, TrafficFileHasItsEightLines) {
  auto& udp = GetUdpClient();
  // SendToPeer counts as user traffic even when the target is the relay's socket, so the server
  // lines stay at 0.
  udp.SendToPeer(relay_.address(), About(39, 48, 7).data(), 48);
  udp.OnPacket(About(39, 48, 5).data(), 48, Ipv4SocketAddress{}, "x");
  std::filesystem::create_directory("UserData");
  udp.WriteTrafficFile();
  std::ifstream in("UserData/UdpPacketTransInfo.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "UdpSendToUser_TotalSize : 48\r", "UdpRecvFromUser_TotalSize : 48\r",
                       "UdpSendToUser_MaxSize : 48\r", "UdpRecvFromUser_MaxSize : 48\r",
                       "UdpSendToServer_TotalSize : 0\r", "UdpRecvFromServer_TotalSize : 0\r",
                       "UdpSendToServer_MaxSize : 0\r", "UdpRecvFromServer_MaxSize : 0\r"}));
}

TEST_F(UdpRelayTest, EmptyAndShortDatagramsAreIgnored) {
  UdpEndpoint peer;
  SetPeerSlot(5, "127.0.0.1", "127.0.0.1", u"Five", u"Five", HostToNetwork16(peer.port()), 3, 4);
  peer.SendTo(ClientPort(), {});
  peer.SendTo(ClientPort(), std::vector<uint8_t>(10, 0));
  peer.SendTo(ClientPort(), About(47, 20, 5));
  const uint32_t start = TickCount();
  Pump();
  // Pump() itself sleeps for about 100 ms, so the limit catches an OnReceive that spins on an
  // empty or short datagram. The valid message comes last to show that neither of them blocks the
  // queue.
  EXPECT_LT(TickCount() - start, 1000u);
  EXPECT_EQ(handled_, (std::vector<uint32_t>{47}));
}

}  // namespace
}  // namespace vaelmoor::test
