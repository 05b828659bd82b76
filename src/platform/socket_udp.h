#pragma once

#include <cstdint>
#include <functional>

#include "platform/socket_tcp.h"

namespace vaelmoor {

// IPv4 datagram sockets for the peer relay, beside the stream sockets of socket_tcp.h (which
// creates them: UdpCreate). Any thread may call these; the notification poll runs on the main
// thread as a source of the message pump.

// The 16-byte IPv4 socket address as the relay stores and compares it: family 2, port in
// network order, address as ParseInetAddr gives it (first octet in the low byte), 8 zero bytes.
#pragma pack(push, 1)
struct Ipv4SocketAddress {
  uint16_t family = 0;
  uint16_t port_network = 0;
  uint32_t address = 0;
  uint8_t zero[8] = {};
};
#pragma pack(pop)
static_assert(sizeof(Ipv4SocketAddress) == 16);

inline constexpr uint16_t kAddressFamilyInet = 2;

uint16_t HostToNetwork16(uint16_t value);
uint16_t NetworkToHost16(uint16_t value);
// Family 2, `address` as ParseInetAddr gives it, `port_network` already in network order.
Ipv4SocketAddress MakeIpv4Address(uint32_t address, uint16_t port_network);
// Same family, address and port (the padding is not compared).
bool SameEndpoint(const Ipv4SocketAddress& a, const Ipv4SocketAddress& b);

// Binds to `address` (as ParseInetAddr gives it; 0 is any) and `port`. False when taken or
// refused.
bool UdpBind(SocketHandle socket, uint32_t address, uint16_t port);
// One datagram, never raising SIGPIPE: the count sent, or -1. Re-arms the write notification
// after a send that would have blocked.
int32_t UdpSendTo(SocketHandle socket, const void* bytes, int32_t length,
                  const Ipv4SocketAddress& to);
// One datagram into `out`: its length (0 for an empty datagram), or -1 (none waiting, or an
// error). A datagram longer than `capacity` is cut. `from` gets the sender. Re-arms the read
// notification.
int32_t UdpRecvFrom(SocketHandle socket, void* out, int32_t capacity, Ipv4SocketAddress& from);
// Drops the notification registration and closes. Safe on kInvalidSocket.
void UdpClose(SocketHandle socket);

// Asks for (message, socket, event) notifications of kFdRead and kFdWrite as WinSock's
// asynchronous select gives them for datagram sockets: one read notification per datagram
// waiting (again after each receive while more wait; an empty datagram counts), one write
// notification when sending is possible, again after a send that would have blocked. Makes the
// socket non-blocking. `events` 0 cancels.
bool SelectUdpEvents(SocketHandle socket, uint32_t message, uint32_t events);
// Where the datagram poll delivers its notifications; by default the window-message queue.
using UdpNotificationSink = std::function<void(uint32_t message, uint64_t wparam, int64_t lparam)>;
void SetUdpNotificationSink(UdpNotificationSink sink);
// One poll of the registered datagram sockets, without waiting (main thread).
void PollUdpEvents();

}  // namespace vaelmoor
