#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vaelmoor {

// IPv4 stream and datagram sockets for the network layer, over POSIX sockets. A handle is an
// opaque number; kInvalidSocket marks "none". Every call may be made from any thread; the last
// error is kept per thread, with WinSock's numbers, so error texts read as they always did.
using SocketHandle = int64_t;
inline constexpr SocketHandle kInvalidSocket = -1;

// Notification event bits, with WinSock's values.
inline constexpr uint32_t kFdRead = 0x01;
inline constexpr uint32_t kFdWrite = 0x02;
inline constexpr uint32_t kFdConnect = 0x10;
inline constexpr uint32_t kFdClose = 0x20;

// Error numbers as WinSock reports them.
inline constexpr int32_t kWsaEWouldBlock = 10035;
inline constexpr int32_t kWsaENotSock = 10038;
inline constexpr int32_t kWsaEAddrInUse = 10048;
inline constexpr int32_t kWsaENetUnreach = 10051;
inline constexpr int32_t kWsaEConnAborted = 10053;
inline constexpr int32_t kWsaEConnReset = 10054;
inline constexpr int32_t kWsaENotConn = 10057;
inline constexpr int32_t kWsaETimedOut = 10060;
inline constexpr int32_t kWsaEConnRefused = 10061;
inline constexpr int32_t kWsaEHostUnreach = 10065;
inline constexpr int32_t kWsaEInval = 10022;
inline constexpr int32_t kWsaEMFile = 10024;
inline constexpr int32_t kWsaENoBufs = 10055;

// The calling thread's error of its last failed socket call (0 when none has failed yet).
int32_t LastSocketError();

// inet_addr's rules: "a", "a.b", "a.b.c" or "a.b.c.d", each part decimal, octal (leading 0) or
// hex (0x); the address in network order as a host integer whose first octet is the low byte,
// or 0xFFFFFFFF (-1) on failure, as inet_addr answers.
uint32_t ParseInetAddr(std::string_view text);
// Dotted text of an address in the same order ("127.0.0.1").
std::string FormatInetAddr(uint32_t address);

// A new blocking IPv4 TCP socket, or kInvalidSocket.
SocketHandle TcpCreate();
// TCP_NODELAY on or off.
bool TcpSetNoDelay(SocketHandle socket, bool on);
// Blocking connect to `address` (as ParseInetAddr gives it) and `port`; gives up with
// kWsaETimedOut after `timeout_ms`. The socket stays blocking.
bool TcpConnect(SocketHandle socket, uint32_t address, uint16_t port, uint32_t timeout_ms);

// Listening side, for the test servers that stand in for the game's servers: a socket bound to
// 127.0.0.1 on `port` (0 picks a free one), listening; kInvalidSocket on failure.
SocketHandle TcpListenLoopback(uint16_t port);
// Waits up to `timeout_ms` for a connection: the new blocking socket, or kInvalidSocket.
SocketHandle TcpAccept(SocketHandle listener, uint32_t timeout_ms);
// The local port a socket is bound to, or 0.
uint16_t SocketBoundPort(SocketHandle socket);

// A new IPv4 UDP socket, or kInvalidSocket.
SocketHandle UdpCreate();
// Binds to any local address on `port`.
bool SocketBindAny(SocketHandle socket, uint16_t port);
// SO_SNDBUF and SO_RCVBUF.
bool SocketSetBufferSizes(SocketHandle socket, int32_t send_bytes, int32_t receive_bytes);

// Sends without raising SIGPIPE; the count sent, or -1 (LastSocketError says why; a full
// buffer of a non-blocking socket is kWsaEWouldBlock). Re-arms the write notification.
int32_t SocketSend(SocketHandle socket, const void* bytes, int32_t length);
// Reads up to `capacity` bytes: the count, 0 when the peer closed, -1 on an error. Re-arms the
// read notification, as a WinSock receive does.
int32_t SocketRecv(SocketHandle socket, void* out, int32_t capacity);
// Bytes waiting to be read (FIONREAD), or -1.
int32_t SocketPendingBytes(SocketHandle socket);
// Closes the socket and drops its notification registration. Safe on kInvalidSocket.
void SocketClose(SocketHandle socket);

// The own IPv4 address of a connected socket (getsockname), as ParseInetAddr gives it; when
// that fails or is a loopback address, the first non-loopback address of the machine. False
// when neither is known.
bool LocalAddressOf(SocketHandle socket, uint32_t& address);

// Asks for notifications: from now on the socket is non-blocking, and the socket poll step
// posts (message, socket, event | error << 16) for each event in `events` as WinSock's
// asynchronous select does: one read notification per readiness, again after each receive
// while data remains; one write notification when the socket can send, again after a send
// that would have blocked; one close notification when the peer ends or resets the link.
// `events` 0 cancels. Any thread.
bool SelectSocketEvents(SocketHandle socket, uint32_t message, uint32_t events);

// Where the poll step delivers notifications (message, wParam, lParam). Set once at start-up on
// the main thread; by default they go to the window-message queue.
using SocketNotificationSink =
    std::function<void(uint32_t message, uint64_t wparam, int64_t lparam)>;
void SetSocketNotificationSink(SocketNotificationSink sink);

// One poll of every registered socket, without waiting; delivers the due notifications to the
// sink. The message pump calls it (main thread) before each look at the queue.
void PollSocketEvents();

}  // namespace vaelmoor
