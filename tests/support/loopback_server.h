#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/socket_tcp.h"

namespace vaelmoor::test {

// A stand-in server on 127.0.0.1: accepts connections on its own thread, records every byte
// each one sends and can answer on the latest one. Bounded: stops by itself when destroyed.
class LoopbackServer {
 public:
  explicit LoopbackServer(uint16_t port = 0) : listener_(TcpListenLoopback(port)) {
    port_ = SocketBoundPort(listener_);
    if (listener_ != kInvalidSocket) worker_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    for (SocketHandle s : peers_) SocketClose(s);
    SocketClose(listener_);
  }

  bool ok() const { return listener_ != kInvalidSocket; }
  uint16_t port() const { return port_; }
  std::string port_text() const { return std::to_string(port_); }
  int accepted() const { return accepted_.load(); }

  // Bytes received so far on all connections, in arrival order.
  std::vector<uint8_t> received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  // Waits until at least `count` bytes arrived (up to `timeout_ms`; wide, as a loaded machine is
  // slow).
  bool WaitReceived(size_t count, uint32_t timeout_ms = 15000) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                        [&] { return received_.size() >= count; });
  }
  bool WaitAccepted(int count, uint32_t timeout_ms = 15000) {
    for (uint32_t waited = 0; waited < timeout_ms; waited += 5) {
      if (accepted_.load() >= count) return true;
      SleepMs(5);
    }
    return accepted_.load() >= count;
  }
  // Sends on the latest connection.
  bool Send(const std::vector<uint8_t>& bytes) {
    SocketHandle s;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (peers_.empty()) return false;
      s = peers_.back();
    }
    return SocketSend(s, bytes.data(), static_cast<int32_t>(bytes.size())) ==
           static_cast<int32_t>(bytes.size());
  }
  // Ends the latest connection from the server side.
  void CloseLatest() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (peers_.empty()) return;
    SocketClose(peers_.back());
    peers_.pop_back();
  }

 private:
  void Serve() {
    std::vector<uint8_t> chunk(65536);
    while (!stop_) {
      const SocketHandle s = TcpAccept(listener_, 5);
      if (s != kInvalidSocket) {
        std::lock_guard<std::mutex> lock(mutex_);
        peers_.push_back(s);
        ++accepted_;
      }
      std::vector<SocketHandle> peers;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        peers = peers_;
      }
      for (SocketHandle p : peers) {
        while (SocketPendingBytes(p) > 0) {
          const int32_t n = SocketRecv(p, chunk.data(), static_cast<int32_t>(chunk.size()));
          if (n <= 0) break;
          std::lock_guard<std::mutex> lock(mutex_);
          received_.insert(received_.end(), chunk.begin(), chunk.begin() + n);
          cv_.notify_all();
        }
      }
    }
  }

  SocketHandle listener_;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<SocketHandle> peers_;
  std::vector<uint8_t> received_;
};

// A loopback port nobody listens on, for connects that must fail. The port stays bound (not
// listening) for the rest of the process, so neither another test's server nor a connect's own
// ephemeral port (a self-connection succeeds) can take it meanwhile.
inline uint16_t UnusedLoopbackPort() {
  static std::mutex held_mutex;
  static std::vector<SocketHandle> held;
  const SocketHandle s = TcpCreate();
  if (s == kInvalidSocket || !SocketBindAny(s, 0)) {
    SocketClose(s);
    return 0;
  }
  const std::lock_guard<std::mutex> lock(held_mutex);
  held.push_back(s);
  return SocketBoundPort(s);
}

}  // namespace vaelmoor::test
