#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/socket_tcp.h"

namespace vaelmoor {

// What one look at a peer's socket gave.
enum class PeerRead { kNothing, kBytes, kClosed };

// Appends what waits on the blocking `peer` to `pending` without blocking on it, so that a
// server's stop flag is seen within a tick; after a short sleep when nothing waits.
PeerRead ReadWaiting(SocketHandle peer, std::vector<uint8_t>& pending);

// Accepts on every listener until `stop` is set or `lifetime_ms` pass, serving each peer on a
// thread of its own (at most 32 at once; more are closed) and closing it after `serve`; then
// sets `stop` and joins them.
void ServeConnections(const std::vector<SocketHandle>& listeners, std::atomic<bool>& stop,
                      uint32_t lifetime_ms, uint32_t accept_wait_ms,
                      const std::function<void(SocketHandle peer, int32_t connection)>& serve);

}  // namespace vaelmoor
