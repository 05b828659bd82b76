/*
 * Opens and closes the UDP peer socket, searching upward from UdpPort for a port that binds.
 */
#include "net/udp_peer_socket.h"

#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {

std::atomic<uint16_t> UdpPort{8000};

bool UdpPeerSocket::OpenSocket() {
  for (int attempt = 0; attempt < kMaxBindAttempts; ++attempt) {
    if (socket_ != kInvalidSocket) {
      SocketClose(socket_);
      socket_ = kInvalidSocket;
      open_ = 0;
    }
    socket_ = UdpCreate();
    if (socket_ == kInvalidSocket) {
      NetLog(FormatA("UDP socket creation failed (%d)", LastSocketError()));
      return false;
    }
    // If 8000 is refused, UdpPort becomes 8001 and the next pass closes this socket before making
    // another.
    if (!SocketBindAny(socket_, UdpPort.load())) {
      UdpPort = static_cast<uint16_t>(UdpPort.load() + 1);
      continue;
    }
    SocketSetBufferSizes(socket_, 320000, 320000);
    const bool selected = SelectSocketEvents(socket_, kUdpPeerMessage, kFdRead | kFdWrite);
    open_ = 1;
    // False here still leaves the socket bound and open; CloseSocket releases it.
    return selected;
  }
  NetLog(FormatA("UDP socket: no free port up to %d", static_cast<int32_t>(UdpPort.load())));
  // CloseSocket would skip this socket, because open_ is set only after a bind.
  SocketClose(socket_);
  socket_ = kInvalidSocket;
  return false;
}

int32_t UdpPeerSocket::CloseSocket() {
  if (open_ == 0) return 0;
  SocketClose(socket_);
  socket_ = kInvalidSocket;
  open_ = 0;
  return 1;
}

}  // namespace vaelmoor
