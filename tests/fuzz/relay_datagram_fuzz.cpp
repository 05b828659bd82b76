// The UDP relay's datagram reader: an even first byte sends the datagram from the relay (the
// relay dispatcher reads it), an odd one from a peer the server never named (refused).
#include <cstddef>
#include <cstdint>

#include "field/udp_client.h"
#include "fuzz/fuzz_support.h"
#include "net/net_ciphers.h"
#include "platform/socket_udp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  if (choice.rest.size() > 4096) return 0;  // the socket reads at most one such datagram
  Ipv4SocketAddress source{};
  source.family = 2;
  source.port_network = 0x1234;
  source.address = 0x0100007F;
  CUdpClient& udp = GetUdpClient();
  if ((choice.selector & 1) == 0) {
    udp.OnPacket(choice.rest.data(), choice.rest.size(), source, "127.0.0.1:13330");
  } else {
    udp.OnDatagram(choice.rest.data(), choice.rest.size(), source, "127.0.0.1:13330");
  }
  return 0;
}
