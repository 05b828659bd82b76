/*
 * Wraps POSIX IPv4 sockets behind integer handles and turns their readiness into WinSock-style
 * notifications. SelectSocketEvents makes a socket non-blocking, enters it in a registry and
 * installs the poll step in the message pump; PollSocketEvents then checks the registered sockets
 * and hands due events to the sink or, without one, to the window-message queue. A read or write
 * event disarms itself when reported, and SocketRecv or a SocketSend that would block arms it
 * again. One mutex guards registry and sink, and it is released before events are delivered.
 * Errors are translated from errno into a per-thread variable.
 */
#include "platform/socket_tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/message_queue.h"

namespace vaelmoor {
namespace {

thread_local int32_t t_last_error = 0;

// Several errno values share one result: a send on a closed link (EPIPE) reads as a reset, and a
// value not listed becomes kWsaEInval.
int32_t WsaFromErrno(int e) {
  switch (e) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINPROGRESS:
      return kWsaEWouldBlock;
    case EBADF:
    case ENOTSOCK:
      return kWsaENotSock;
    case EADDRINUSE:
      return kWsaEAddrInUse;
    case ENETUNREACH:
      return kWsaENetUnreach;
    case ECONNABORTED:
      return kWsaEConnAborted;
    case ECONNRESET:
    case EPIPE:
      return kWsaEConnReset;
    case ENOTCONN:
      return kWsaENotConn;
    case ETIMEDOUT:
      return kWsaETimedOut;
    case ECONNREFUSED:
      return kWsaEConnRefused;
    case EHOSTUNREACH:
      return kWsaEHostUnreach;
    case EMFILE:
    case ENFILE:
      return kWsaEMFile;
    case ENOBUFS:
    case ENOMEM:
      return kWsaENoBufs;
    default:
      return kWsaEInval;
  }
}

void SetErrorFromErrno() {
  t_last_error = WsaFromErrno(errno);
}

int Fd(SocketHandle socket) {
  return static_cast<int>(socket);
}

bool SetNonBlocking(int fd, bool on) {
  const int flags = fcntl(fd, F_GETFL, 0);
  if (flags < 0) return false;
  return fcntl(fd, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}

// Both directions start armed, so the first poll reports readiness that existed before
// registration. close_sent stays set until the socket is registered anew, which keeps the close
// notification to one.
struct Registration {
  uint32_t message = 0;
  uint32_t events = 0;
  bool read_armed = true;
  bool write_armed = true;
  bool close_sent = false;
};

struct Notification {
  uint32_t message;
  uint64_t wparam;
  int64_t lparam;
};

std::mutex g_registry_mutex;
std::map<int, Registration> g_registry;
SocketNotificationSink g_sink;  // guarded by g_registry_mutex for replacement

// Does nothing for a socket without a registration. The wake is for a wait that chose its
// descriptors while the flag was still off.
void Rearm(SocketHandle socket, bool read) {
  {
    std::lock_guard<std::mutex> lock(g_registry_mutex);
    auto it = g_registry.find(Fd(socket));
    if (it == g_registry.end()) return;
    if (read)
      it->second.read_armed = true;
    else
      it->second.write_armed = true;
  }
  WakeMessageWait();
}

// What a wait for the sockets sleeps on: a socket whose read notification is still being handled
// waits only for the peer's end, so that its unread bytes do not wake the wait again and again.
void SocketWaitFds(std::vector<MessageWaitFd>& fds) {
  std::lock_guard<std::mutex> lock(g_registry_mutex);
  for (const auto& [fd, r] : g_registry) {
    MessageWaitFd w;
    w.fd = fd;
    if (!r.close_sent) {
      // A registration for kFdClose alone takes the second branch as well; once close_sent is set,
      // only writability is left to wait for.
      if ((r.events & kFdRead) && r.read_armed)
        w.readable = true;
      else if (r.events & (kFdRead | kFdClose))
        w.peer_closed = true;
    }
    w.writable = r.write_armed && (r.events & kFdWrite);
    if (w.readable || w.writable || w.peer_closed) fds.push_back(w);
  }
}

// The poll step runs as a source of the main window's message pump; registered on first use,
// and again after a queue reset dropped it.
std::mutex g_pump_mutex;
int g_pump_id = 0;
void EnsureSocketPumpInstalled() {
  std::lock_guard<std::mutex> lock(g_pump_mutex);
  if (g_pump_id != 0 && HasMessagePump(g_pump_id)) return;
  g_pump_id = AddMessagePump([] { PollSocketEvents(); }, SocketWaitFds);
}

bool IsLoopback(uint32_t address) {
  return (address & 0xFF) == 127;
}

// Answers 0 with the number in value, or -1 with value untouched. "0x1F" gives 31 and "010" gives
// 8, while "09" fails because digit 9 is outside base 8. A lone "0" is decimal.
int32_t ParsePart(std::string_view part, uint32_t& value) {
  if (part.empty()) return -1;
  int base = 10;
  size_t i = 0;
  if (part.size() > 1 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    base = 16;
    i = 2;
    if (i == part.size()) return -1;
  } else if (part.size() > 1 && part[0] == '0') {
    base = 8;
    i = 1;
  }
  uint64_t v = 0;
  for (; i < part.size(); ++i) {
    const char c = part[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return -1;
    if (d >= base) return -1;
    v = v * base + d;
    // Checked after each digit, so v is below 2^32 before it is multiplied by at most 16 and the
    // 64-bit value can't wrap.
    if (v > 0xFFFFFFFFull) return -1;
  }
  value = static_cast<uint32_t>(v);
  return 0;
}

}  // namespace

int32_t LastSocketError() {
  return t_last_error;
}

// Splits at the dots, then lets the last part fill all octets that are left: "127.1" gives parts
// 127 and 1, host 0x7F000001, and the result 0x0100007F. An empty part, as in "1..2" or an empty
// text, fails in ParsePart.
uint32_t ParseInetAddr(std::string_view text) {
  std::vector<uint32_t> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    uint32_t v = 0;
    if (ParsePart(part, v) != 0) return 0xFFFFFFFFu;
    parts.push_back(v);
    if (dot == std::string_view::npos) break;
    // Reached only when another dot follows, so "1.2.3.4." is refused here and the default case
    // below is left with exactly four parts.
    if (parts.size() == 4) return 0xFFFFFFFFu;
    start = dot + 1;
  }
  uint32_t host = 0;  // address with the first octet in the high byte
  switch (parts.size()) {
    case 1:
      host = parts[0];
      break;
    case 2:
      if (parts[0] > 0xFF || parts[1] > 0xFFFFFF) return 0xFFFFFFFFu;
      host = parts[0] << 24 | parts[1];
      break;
    case 3:
      if (parts[0] > 0xFF || parts[1] > 0xFF || parts[2] > 0xFFFF) return 0xFFFFFFFFu;
      host = parts[0] << 24 | parts[1] << 16 | parts[2];
      break;
    default:
      for (uint32_t p : parts)
        if (p > 0xFF) return 0xFFFFFFFFu;
      host = parts[0] << 24 | parts[1] << 16 | parts[2] << 8 | parts[3];
      break;
  }
  // Network order held in a little-endian integer: first octet in the low byte.
  return (host >> 24) | ((host >> 8) & 0xFF00u) | ((host << 8) & 0xFF0000u) | (host << 24);
}

std::string FormatInetAddr(uint32_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF,
                (address >> 16) & 0xFF, address >> 24);
  return text;
}

SocketHandle TcpCreate() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) {
    SetErrorFromErrno();
    return kInvalidSocket;
  }
  return fd;
}

bool TcpSetNoDelay(SocketHandle socket, bool on) {
  const int value = on ? 1 : 0;
  if (setsockopt(Fd(socket), IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) != 0) {
    SetErrorFromErrno();
    return false;
  }
  return true;
}

// Connects in non-blocking mode so that poll can bound the wait, then puts the socket back to
// blocking on each later return, success or failure.
bool TcpConnect(SocketHandle socket, uint32_t address, uint16_t port, uint32_t timeout_ms) {
  const int fd = Fd(socket);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  std::memcpy(&to.sin_addr, &address, 4);
  if (!SetNonBlocking(fd, true)) {
    SetErrorFromErrno();
    return false;
  }
  int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  if (rc != 0 && errno != EINPROGRESS) {
    SetErrorFromErrno();
    SetNonBlocking(fd, false);
    return false;
  }
  if (rc != 0) {
    pollfd p{fd, POLLOUT, 0};
    do {
      rc = ::poll(&p, 1, static_cast<int>(timeout_ms));
    } while (rc < 0 && errno == EINTR);
    if (rc == 0) {
      t_last_error = kWsaETimedOut;
      SetNonBlocking(fd, false);
      return false;
    }
    // A refused connection also makes the socket writable, so poll alone doesn't prove success;
    // SO_ERROR holds the outcome, for example ECONNREFUSED, reported as 10061.
    int err = 0;
    socklen_t len = sizeof err;
    if (rc < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
      t_last_error = WsaFromErrno(rc < 0 ? errno : err);
      SetNonBlocking(fd, false);
      return false;
    }
  }
  SetNonBlocking(fd, false);
  return true;
}

SocketHandle TcpListenLoopback(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) {
    SetErrorFromErrno();
    return kInvalidSocket;
  }
  const int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(port);
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 8) != 0) {
    // Recorded before close, which may change errno.
    SetErrorFromErrno();
    ::close(fd);
    return kInvalidSocket;
  }
  return fd;
}

SocketHandle TcpAccept(SocketHandle listener, uint32_t timeout_ms) {
  pollfd p{Fd(listener), POLLIN, 0};
  int rc;
  do {
    rc = ::poll(&p, 1, static_cast<int>(timeout_ms));
  } while (rc < 0 && errno == EINTR);
  if (rc <= 0) {
    t_last_error = rc == 0 ? kWsaETimedOut : WsaFromErrno(errno);
    return kInvalidSocket;
  }
  // accept4 sets only the flags given here, so on Linux the new socket is blocking even when the
  // listener is not.
  const int fd = ::accept4(Fd(listener), nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) {
    SetErrorFromErrno();
    return kInvalidSocket;
  }
  return fd;
}

// Tells the caller which port the system picked after a listen or bind on port 0.
uint16_t SocketBoundPort(SocketHandle socket) {
  sockaddr_in at{};
  socklen_t len = sizeof at;
  if (socket == kInvalidSocket ||
      ::getsockname(Fd(socket), reinterpret_cast<sockaddr*>(&at), &len) != 0)
    return 0;
  return ntohs(at.sin_port);
}

SocketHandle UdpCreate() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  if (fd < 0) {
    SetErrorFromErrno();
    return kInvalidSocket;
  }
  return fd;
}

bool SocketBindAny(SocketHandle socket, uint16_t port) {
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(port);
  at.sin_addr.s_addr = htonl(INADDR_ANY);
  if (::bind(Fd(socket), reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
    SetErrorFromErrno();
    return false;
  }
  return true;
}

bool SocketSetBufferSizes(SocketHandle socket, int32_t send_bytes, int32_t receive_bytes) {
  if (setsockopt(Fd(socket), SOL_SOCKET, SO_SNDBUF, &send_bytes, sizeof send_bytes) != 0 ||
      setsockopt(Fd(socket), SOL_SOCKET, SO_RCVBUF, &receive_bytes, sizeof receive_bytes) != 0) {
    SetErrorFromErrno();
    return false;
  }
  return true;
}

// The count can be less than length on a non-blocking socket, and the caller must send the rest. A
// length of 0 or less answers 0 without touching the socket.
int32_t SocketSend(SocketHandle socket, const void* bytes, int32_t length) {
  if (socket == kInvalidSocket) {
    t_last_error = kWsaENotSock;
    return -1;
  }
  if (length <= 0) return 0;
  ssize_t sent;
  do {
    sent = ::send(Fd(socket), bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0) {
    SetErrorFromErrno();
    // A full buffer is the only failure that arms the write notification; it comes once the socket
    // has room again.
    if (t_last_error == kWsaEWouldBlock) Rearm(socket, false);
    return -1;
  }
  return static_cast<int32_t>(sent);
}

int32_t SocketRecv(SocketHandle socket, void* out, int32_t capacity) {
  if (socket == kInvalidSocket) {
    t_last_error = kWsaENotSock;
    return -1;
  }
  ssize_t got;
  do {
    got = ::recv(Fd(socket), out, static_cast<size_t>(capacity > 0 ? capacity : 0), 0);
  } while (got < 0 && errno == EINTR);
  Rearm(socket, true);
  if (got < 0) {
    SetErrorFromErrno();
    return -1;
  }
  return static_cast<int32_t>(got);
}

int32_t SocketPendingBytes(SocketHandle socket) {
  int pending = 0;
  if (socket == kInvalidSocket || ::ioctl(Fd(socket), FIONREAD, &pending) != 0) {
    if (socket == kInvalidSocket)
      t_last_error = kWsaENotSock;
    else
      SetErrorFromErrno();
    return -1;
  }
  return pending;
}

void SocketClose(SocketHandle socket) {
  if (socket == kInvalidSocket) return;
  {
    // Unregistered before the close: once closed, the number can go to a new socket, whose
    // registration a later erase would remove.
    std::lock_guard<std::mutex> lock(g_registry_mutex);
    g_registry.erase(Fd(socket));
  }
  ::close(Fd(socket));
}

bool LocalAddressOf(SocketHandle socket, uint32_t& address) {
  sockaddr_in own{};
  socklen_t len = sizeof own;
  bool have = false;
  if (socket != kInvalidSocket &&
      ::getsockname(Fd(socket), reinterpret_cast<sockaddr*>(&own), &len) == 0 &&
      own.sin_family == AF_INET) {
    std::memcpy(&address, &own.sin_addr, 4);
    have = true;
    // A loopback address is kept as the answer in case the interface list offers nothing better.
    if (!IsLoopback(address)) return true;
  }
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) == 0) {
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
      if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
      uint32_t a;
      std::memcpy(&a, &reinterpret_cast<sockaddr_in*>(it->ifa_addr)->sin_addr, 4);
      if (IsLoopback(a)) continue;
      address = a;
      have = true;
      break;
    }
    ::freeifaddrs(list);
  }
  return have;
}

bool SelectSocketEvents(SocketHandle socket, uint32_t message, uint32_t events) {
  if (socket == kInvalidSocket) {
    t_last_error = kWsaENotSock;
    return false;
  }
  if (!SetNonBlocking(Fd(socket), true)) {
    SetErrorFromErrno();
    return false;
  }
  EnsureSocketPumpInstalled();
  {
    std::lock_guard<std::mutex> lock(g_registry_mutex);
    // Cancelling only removes the registration; the socket stays non-blocking.
    if (events == 0) {
      g_registry.erase(Fd(socket));
      return true;
    }
    Registration& r = g_registry[Fd(socket)];
    // A repeated call starts afresh: both directions are armed and close_sent is cleared, so a
    // present readiness is reported again under the new message.
    r = Registration{};
    r.message = message;
    r.events = events;
  }
  WakeMessageWait();
  return true;
}

void SetSocketNotificationSink(SocketNotificationSink sink) {
  std::lock_guard<std::mutex> lock(g_registry_mutex);
  g_sink = std::move(sink);
}

// Works in three steps: collect descriptors under the lock, poll them without it, then update the
// flags under the lock and deliver after its release.
void PollSocketEvents() {
  std::vector<pollfd> fds;
  {
    std::lock_guard<std::mutex> lock(g_registry_mutex);
    for (const auto& [fd, r] : g_registry) {
      short want = 0;
      // Asked even while the read notification is disarmed, because the peer's end shows itself as
      // readability too.
      if (!r.close_sent && (r.events & (kFdRead | kFdClose))) want |= POLLIN;
      if (r.write_armed && (r.events & kFdWrite)) want |= POLLOUT;
      if (want != 0) fds.push_back(pollfd{fd, want, 0});
    }
  }
  if (fds.empty()) return;
  if (::poll(fds.data(), fds.size(), 0) <= 0) return;

  std::vector<Notification> due;
  SocketNotificationSink sink;
  {
    std::lock_guard<std::mutex> lock(g_registry_mutex);
    sink = g_sink;
    for (const pollfd& p : fds) {
      // The lock was free during poll, so the socket may have been unregistered since.
      auto it = g_registry.find(p.fd);
      if (it == g_registry.end() || p.revents == 0) continue;
      Registration& r = it->second;
      if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
        int pending = 0;
        const bool queried = ::ioctl(p.fd, FIONREAD, &pending) == 0;
        // Unread bytes come before the close: if the peer sends 10 bytes and ends the link, the
        // read is reported first, and the close when a later poll finds 0 pending.
        if (queried && pending > 0) {
          if (r.read_armed && (r.events & kFdRead)) {
            due.push_back({r.message, static_cast<uint64_t>(p.fd), kFdRead});
            r.read_armed = false;
          }
        } else if (!r.close_sent) {
          // Readable with nothing to read: the peer ended or reset the link.
          int err = 0;
          socklen_t len = sizeof err;
          getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &err, &len);
          // Set even when kFdClose was not asked for, so that the ended link is not polled for
          // reading again.
          r.close_sent = true;
          if (r.events & kFdClose) {
            // An orderly end has code 0 and gives 0x20; a reset gives 10054 << 16 | 0x20, which is
            // 0x27460020.
            const int64_t code = err != 0 ? WsaFromErrno(err) : 0;
            due.push_back({r.message, static_cast<uint64_t>(p.fd), kFdClose | (code << 16)});
          }
        }
      }
      if ((p.revents & POLLOUT) && r.write_armed && (r.events & kFdWrite)) {
        due.push_back({r.message, static_cast<uint64_t>(p.fd), kFdWrite});
        r.write_armed = false;
      }
    }
  }
  // The lock is free here because a sink may call SocketRecv, SocketSend or SocketClose, which
  // take the same non-recursive mutex.
  for (const Notification& n : due) {
    if (sink)
      sink(n.message, n.wparam, n.lparam);
    else
      PostWindowMessage(n.message, n.wparam, n.lparam);
  }
}

}  // namespace vaelmoor
