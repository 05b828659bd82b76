/*
 * Gives servers a polling read and an accept loop with a thread per peer. ServeConnections() hands
 * sockets to `serve`, which can loop on ReadWaiting() and check the stop flag between calls.
 */
#include "world/peer_connections.h"

#include <thread>

#include "platform/clock.h"

namespace vaelmoor {
namespace {

constexpr size_t kMaxConnections = 32;

}  // namespace

PeerRead ReadWaiting(SocketHandle peer, std::vector<uint8_t>& pending) {
  const int32_t waiting = SocketPendingBytes(peer);
  if (waiting < 0) return PeerRead::kClosed;
  if (waiting == 0) {
    SleepMs(5);
    return PeerRead::kNothing;
  }
  // Longer input takes several calls: 10000 waiting bytes need at least three.
  uint8_t buffer[4096];
  const int32_t got = SocketRecv(peer, buffer, static_cast<int32_t>(sizeof(buffer)));
  if (got <= 0) return PeerRead::kClosed;
  pending.insert(pending.end(), buffer, buffer + got);
  return PeerRead::kBytes;
}

void ServeConnections(const std::vector<SocketHandle>& listeners, std::atomic<bool>& stop,
                      uint32_t lifetime_ms, uint32_t accept_wait_ms,
                      const std::function<void(SocketHandle peer, int32_t connection)>& serve) {
  const uint32_t start = TickCount();
  int32_t connection = 0;
  std::vector<std::thread> connections;
  while (!stop && TickCount() - start < lifetime_ms) {
    for (SocketHandle listener : listeners) {
      const SocketHandle peer = TcpAccept(listener, accept_wait_ms);
      if (peer == kInvalidSocket) continue;
      if (connections.size() >= kMaxConnections) {
        SocketClose(peer);
        continue;
      }
      const int32_t id = ++connection;
      // `serve` can be captured by reference because the threads are joined before this function
      // returns; peer and id change per round and are copied.
      connections.emplace_back([&serve, peer, id] {
        serve(peer, id);
        SocketClose(peer);
      });
    }
  }
  // Set before joining, so that when the lifetime runs out, threads watching the flag end too.
  stop = true;
  for (auto& t : connections) t.join();
}

}  // namespace vaelmoor
