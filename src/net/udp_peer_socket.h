#pragma once

#include <atomic>
#include <cstdint>

#include "platform/socket_tcp.h"

namespace vaelmoor {

// Window message of the UDP peer socket's notifications (WM_USER + 5).
inline constexpr uint32_t kUdpPeerMessage = 0x0400 + 5;

// The port the peer socket binds (8000 at start); ends as the port actually bound, which the
// peer link announces to the other players.
extern std::atomic<uint16_t> UdpPort;

// The socket part of the UDP peer link: the field protocol's peer link owns one and opens it
// when the field-entry message arrives. Main thread.
class UdpPeerSocket {
 public:
  static constexpr int kMaxBindAttempts = 64;

  ~UdpPeerSocket() { CloseSocket(); }

  // Closes a held socket, binds a new one on UdpPort (moving UdpPort on past ports in use, at
  // most kMaxBindAttempts times), sets 320000-byte buffers and asks for read and write
  // notifications. True when the notification request succeeded; false when no socket could
  // be made or bound.
  bool OpenSocket();
  // 0 when not open; else closes and returns 1.
  int32_t CloseSocket();

  SocketHandle Socket() const { return socket_; }
  bool IsOpen() const { return open_ != 0; }

 private:
  SocketHandle socket_ = kInvalidSocket;
  uint8_t open_ = 0;
};

}  // namespace vaelmoor
