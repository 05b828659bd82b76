#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "net/monitor.h"
#include "platform/socket_udp.h"

namespace vaelmoor {

inline constexpr int32_t kUdpRecvBytes = 100000;
inline constexpr int32_t kUdpSendCopyBytes = 4096;

// The relay's traffic totals (bytes).
struct UdpTraffic {
  int32_t send_to_user_total = 0;
  int32_t send_to_user_max = 0;
  int32_t recv_from_user_total = 0;
  int32_t recv_from_user_max = 0;
  int32_t send_to_server_total = 0;
  int32_t send_to_server_max = 0;
  int32_t recv_from_server_total = 0;
  int32_t recv_from_server_max = 0;
};

// The broadcast layouts: (type, bytes). BroadcastMsg<type> copies that many bytes.
// clang-format off
#define VAELMOOR_RELAY_BROADCASTS(X) \
  X(38, 124) \
  X(39, 48) \
  X(41, 44) \
  X(42, 40) \
  X(43, 60) \
  X(44, 60) \
  X(45, 76) \
  X(46, 72) \
  X(47, 20) \
  X(49, 92) \
  X(204, 20) \
  X(267, 36) \
  X(269, 52) \
  X(270, 56) \
  X(272, 44) \
  X(273, 44) \
  X(275, 24) \
  X(277, 20) \
  X(279, 28) \
  X(384, 44) \
  X(385, 48) \
  X(386, 40) \
  X(387, 60) \
  X(388, 92) \
  X(389, 72) \
  X(390, 28) \
  X(559, 28) \
  X(560, 20) \
  X(561, 20) \
  X(562, 24) \
  X(563, 24) \
  X(703, 24) \
  X(727, 36)
// clang-format on

// The UDP peer relay: one socket for the relay endpoint on the field server's host and for the
// peers of the own map, the relay dispatcher and the peer broadcast. One process-wide object
// (GetUdpClient). Main thread only; the receive step holds the object's lock while it
// dispatches one datagram.
class CUdpClient : public Monitor {
 public:
  CUdpClient();
  ~CUdpClient() override;

  // Closes an open socket, then binds a new one at UdpPort on the configured address, moving
  // UdpPort up until a bind succeeds (a bounded search). 1 open, 0 no socket.
  int32_t OpenSocket();
  // 1 when a socket was closed, 0 when none was open.
  int32_t CloseSocket();
  bool IsSocketOpen() const { return socket_open_ != 0; }
  uint16_t BoundPort() const;

  // One receive step: reads one datagram and dispatches it.
  void OnReceive();
  // A datagram from the network: drops the client's own, then anything from a sender that is
  // neither the relay nor the address the server gave for the slot it names.
  void OnDatagram(const uint8_t* message, size_t length, const Ipv4SocketAddress& source,
                  std::string_view source_text);
  // The relay dispatcher (also fed by the broadcast and by the field dispatcher).
  void OnPacket(const uint8_t* message, size_t available, const Ipv4SocketAddress& address,
                std::string_view source_text, uint32_t flag = 1);

  void SendTo(const Ipv4SocketAddress& to, const uint8_t* data, int32_t length);
  void SendToAddr(const Ipv4SocketAddress& to, const uint8_t* data, int32_t length);
  void SendToAddrText(const uint8_t* data, int32_t length, const std::string& address,
                      uint16_t port_network);
  void SendToPeer(const Ipv4SocketAddress& to, const uint8_t* data, int32_t length);
  // Only with relay sends allowed, the field link up, a map loaded and 12 to 4096 bytes.
  void SendToRelay(const uint8_t* data, int32_t length);
  // Points the relay address at the field server's host and the relay port; sends the hello.
  void SetRelay(const uint8_t* hello);
  void SendToPeerByIndex(const uint8_t* message36);
  void SendToParty(const uint8_t* message32);
  void GetRelayAddress(Ipv4SocketAddress& out) const { out = relay_address_; }
  const std::string& RelayText() const { return relay_text_; }

  void SetPeerAddress(int32_t slot, const Ipv4SocketAddress& address);
  void LearnPeerAddress(int32_t slot, const Ipv4SocketAddress& address,
                        std::string_view source_text);
  // To every live peer on the own map (by the slots' maps), then dispatched locally.
  void Broadcast(const uint8_t* message, int32_t length);
#define VM_DECLARE_BROADCAST(type, bytes) void BroadcastMsg##type(const void* message);
  VAELMOOR_RELAY_BROADCASTS(VM_DECLARE_BROADCAST)
#undef VM_DECLARE_BROADCAST

  // "UserData/UdpPacketTransInfo.txt" with the eight totals.
  void WriteTrafficFile() const;

  UdpTraffic traffic;

  // Closes the socket and forgets the relay, the totals and the refusal count (a fresh
  // start-up, tests).
  void ResetState();

  // The flag a field message gave a character id (message 745); 0 for an id never flagged.
  void SetPeerFlag(int32_t character, int8_t flag) {
    peer_flags_[character] = flag;
  }
  int8_t PeerFlag(int32_t character) const {
    const auto it = peer_flags_.find(character);
    return it == peer_flags_.end() ? int8_t{0} : it->second;
  }

 private:
  bool FromRelay(const Ipv4SocketAddress& source) const;

  uint32_t socket_open_ = 0;
  SocketHandle socket_ = kInvalidSocket;
  Ipv4SocketAddress relay_address_;
  std::string relay_text_;
  std::unique_ptr<uint8_t[]> recv_;
  uint32_t refusals_logged_ = 0;
  std::map<int32_t, int8_t> peer_flags_;
};

CUdpClient& GetUdpClient();

// The 16-byte hello for MyCharacterId, handed to SetRelay.
void SendRelayHello();

}  // namespace vaelmoor
