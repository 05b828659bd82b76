#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/socket_tcp.h"
#include "platform/socket_udp.h"

namespace vaelmoor::test {

// A non-blocking UDP endpoint on 127.0.0.1 standing in for the relay or a peer.
class UdpEndpoint {
 public:
  UdpEndpoint() : socket_(UdpCreate()) {
    UdpBind(socket_, ParseInetAddr("127.0.0.1"), 0);
    SelectUdpEvents(socket_, 0, 0);
  }
  ~UdpEndpoint() { UdpClose(socket_); }
  UdpEndpoint(const UdpEndpoint&) = delete;
  UdpEndpoint& operator=(const UdpEndpoint&) = delete;
  uint16_t port() const { return SocketBoundPort(socket_); }
  // Every datagram that arrives within `ms`.
  std::vector<std::vector<uint8_t>> Collect(uint32_t ms = 100) {
    std::vector<std::vector<uint8_t>> out;
    std::vector<uint8_t> buffer(4096);
    for (uint32_t waited = 0; waited <= ms; waited += 5) {
      Ipv4SocketAddress from;
      int32_t n;
      while ((n = UdpRecvFrom(socket_, buffer.data(), 4096, from)) >= 0)
        out.emplace_back(buffer.begin(), buffer.begin() + n);
      SleepMs(5);
    }
    return out;
  }

 private:
  SocketHandle socket_;
};

}  // namespace vaelmoor::test
