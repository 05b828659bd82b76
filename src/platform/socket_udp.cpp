/*
 * Sends and receives IPv4 datagrams and reports their readiness through a registry of its own,
 * apart from the stream sockets. SelectUdpEvents registers a socket and hooks PollUdpEvents into
 * the message pump; each poll disarms what it reports, and UdpRecvFrom or a UdpSendTo that would
 * block arms it again. One mutex guards registry and sink and is free while notifications are
 * delivered. Failures come back as -1 or false, without setting the thread's last socket error.
 */
#include "platform/socket_udp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/message_queue.h"

namespace vaelmoor {
namespace {

// Both directions start armed, so a datagram that arrived before the registration is still
// reported.
struct UdpRegistration {
  uint32_t message = 0;
  uint32_t events = 0;
  bool read_armed = true;
  bool write_armed = true;
};

std::mutex g_udp_mutex;
std::map<int, UdpRegistration> g_udp_registry;
UdpNotificationSink g_udp_sink;

int Fd(SocketHandle socket) {
  return static_cast<int>(socket);
}

void Rearm(SocketHandle socket, bool read) {
  {
    std::lock_guard<std::mutex> lock(g_udp_mutex);
    auto it = g_udp_registry.find(Fd(socket));
    if (it == g_udp_registry.end()) return;
    (read ? it->second.read_armed : it->second.write_armed) = true;
  }
  WakeMessageWait();
}

// What a wait for the datagram sockets sleeps on: the events still armed.
void UdpWaitFds(std::vector<MessageWaitFd>& fds) {
  std::lock_guard<std::mutex> lock(g_udp_mutex);
  for (const auto& [fd, r] : g_udp_registry) {
    MessageWaitFd w;
    w.fd = fd;
    // A reported datagram that is not read yet leaves its socket out, so it can't wake the wait
    // over and over.
    w.readable = r.read_armed && (r.events & kFdRead);
    w.writable = r.write_armed && (r.events & kFdWrite);
    if (w.readable || w.writable) fds.push_back(w);
  }
}

std::once_flag g_udp_pump_once;

// Port and address are already in network order and are copied as they are; the family field of
// the input is not used.
sockaddr_in ToSockaddr(const Ipv4SocketAddress& a) {
  sockaddr_in out{};
  out.sin_family = AF_INET;
  out.sin_port = a.port_network;
  std::memcpy(&out.sin_addr, &a.address, 4);
  return out;
}

}  // namespace

// On a little-endian machine the bytes swap: 0x1234 becomes 0x3412.
uint16_t HostToNetwork16(uint16_t value) {
  return htons(value);
}

uint16_t NetworkToHost16(uint16_t value) {
  return ntohs(value);
}

Ipv4SocketAddress MakeIpv4Address(uint32_t address, uint16_t port_network) {
  Ipv4SocketAddress a;
  a.family = kAddressFamilyInet;
  a.port_network = port_network;
  a.address = address;
  return a;
}

bool SameEndpoint(const Ipv4SocketAddress& a, const Ipv4SocketAddress& b) {
  return a.family == b.family && a.port_network == b.port_network && a.address == b.address;
}

// Takes the port in host order, unlike Ipv4SocketAddress, which holds it in network order.
bool UdpBind(SocketHandle socket, uint32_t address, uint16_t port) {
  if (socket == kInvalidSocket) return false;
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(port);
  std::memcpy(&at.sin_addr, &address, 4);
  return ::bind(Fd(socket), reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
}

int32_t UdpSendTo(SocketHandle socket, const void* bytes, int32_t length,
                  const Ipv4SocketAddress& to) {
  // A length of 0 is let through and sends an empty datagram.
  if (socket == kInvalidSocket || length < 0) return -1;
  const sockaddr_in target = ToSockaddr(to);
  ssize_t sent;
  do {
    sent = ::sendto(Fd(socket), bytes, static_cast<size_t>(length), MSG_NOSIGNAL,
                    reinterpret_cast<const sockaddr*>(&target), sizeof target);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) Rearm(socket, false);
    return -1;
  }
  return static_cast<int32_t>(sent);
}

int32_t UdpRecvFrom(SocketHandle socket, void* out, int32_t capacity, Ipv4SocketAddress& from) {
  if (socket == kInvalidSocket) return -1;
  sockaddr_in source{};
  socklen_t length = sizeof source;
  ssize_t got;
  do {
    got = ::recvfrom(Fd(socket), out, static_cast<size_t>(capacity > 0 ? capacity : 0), 0,
                     reinterpret_cast<sockaddr*>(&source), &length);
  } while (got < 0 && errno == EINTR);
  // Done on failure too; otherwise an error report that was read here would leave the socket
  // disarmed and later datagrams unreported.
  Rearm(socket, true);
  if (got < 0) return -1;
  uint32_t address = 0;
  std::memcpy(&address, &source.sin_addr, 4);
  from = MakeIpv4Address(address, source.sin_port);
  return static_cast<int32_t>(got);
}

void UdpClose(SocketHandle socket) {
  if (socket == kInvalidSocket) return;
  {
    // Erased before the descriptor is closed, because its number may be reused at once by another
    // socket.
    std::lock_guard<std::mutex> lock(g_udp_mutex);
    g_udp_registry.erase(Fd(socket));
  }
  SocketClose(socket);
}

bool SelectUdpEvents(SocketHandle socket, uint32_t message, uint32_t events) {
  if (socket == kInvalidSocket) return false;
  const int flags = fcntl(Fd(socket), F_GETFL, 0);
  if (flags < 0 || fcntl(Fd(socket), F_SETFL, flags | O_NONBLOCK) != 0) return false;
  std::call_once(g_udp_pump_once, [] { AddMessagePump([] { PollUdpEvents(); }, UdpWaitFds); });
  {
    std::lock_guard<std::mutex> lock(g_udp_mutex);
    if (events == 0) {
      g_udp_registry.erase(Fd(socket));
      return true;
    }
    UdpRegistration& r = g_udp_registry[Fd(socket)];
    // Replaces flags left by an earlier registration, so both directions are armed again.
    r = UdpRegistration{};
    r.message = message;
    r.events = events;
  }
  WakeMessageWait();
  return true;
}

void SetUdpNotificationSink(UdpNotificationSink sink) {
  std::lock_guard<std::mutex> lock(g_udp_mutex);
  g_udp_sink = std::move(sink);
}

void PollUdpEvents() {
  std::vector<pollfd> fds;
  {
    std::lock_guard<std::mutex> lock(g_udp_mutex);
    for (const auto& [fd, r] : g_udp_registry) {
      short want = 0;
      // Unlike the stream poll, a disarmed read isn't asked about at all, as there is no peer's
      // end to look for.
      if (r.read_armed && (r.events & kFdRead)) want |= POLLIN;
      if (r.write_armed && (r.events & kFdWrite)) want |= POLLOUT;
      if (want != 0) fds.push_back(pollfd{fd, want, 0});
    }
  }
  if (fds.empty() || ::poll(fds.data(), fds.size(), 0) <= 0) return;
  struct Due {
    uint32_t message;
    uint64_t wparam;
    int64_t lparam;
  };
  std::vector<Due> due;
  UdpNotificationSink sink;
  {
    std::lock_guard<std::mutex> lock(g_udp_mutex);
    sink = g_udp_sink;
    for (const pollfd& p : fds) {
      auto it = g_udp_registry.find(p.fd);
      // The registration may have been removed while poll ran without the lock.
      if (it == g_udp_registry.end() || p.revents == 0) continue;
      UdpRegistration& r = it->second;
      // A datagram socket has no close; an error report still means "read to learn it".
      if ((p.revents & (POLLIN | POLLERR)) && r.read_armed && (r.events & kFdRead)) {
        // Readiness alone decides, with no FIONREAD count, which would be 0 for an empty datagram.
        due.push_back({r.message, static_cast<uint64_t>(p.fd), kFdRead});
        r.read_armed = false;
      }
      if ((p.revents & POLLOUT) && r.write_armed && (r.events & kFdWrite)) {
        due.push_back({r.message, static_cast<uint64_t>(p.fd), kFdWrite});
        r.write_armed = false;
      }
    }
  }
  // Delivered without the lock, since a sink may call UdpRecvFrom or UdpClose, which take it.
  for (const Due& n : due) {
    if (sink)
      sink(n.message, n.wparam, n.lparam);
    else
      PostWindowMessage(n.message, n.wparam, n.lparam);
  }
}

}  // namespace vaelmoor
