#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/monitor.h"
#include "platform/socket_tcp.h"

namespace vaelmoor {

// Outcome of the last MyTcp::Connect.
enum MyTcpState : int32_t {
  kTcpClosed = 0,
  kTcpRefusedActive = 1,
  kTcpSocketFailed = 2,
  kTcpConnectFailed = 3,
  kTcpNoDelayFailed = 4,
  kTcpConnected = 5,
};

inline constexpr int32_t kTcpRecvCapacity = 131072;

// The own address as the last successful connect saw it.
// Written by the connecting thread, read by the field protocol; texts only change while
// nobody reads them (connects happen before the readers run).
extern std::string& LocalAddressText;
extern std::array<uint8_t, 4>& LocalAddressBytes;

// One TCP link: blocking connect, a send loop capped at 1000 ms and a 128 KB linear receive
// buffer that cuts messages beginning with the field header at a read cursor. Takes no lock of its
// own: the connection thread connects, the main thread receives, and the chapters keep them apart.
class MyTcp : public Monitor {
 public:
  MyTcp();
  ~MyTcp() override;

  bool IsActive() const { return active_.load() != 0; }
  void SetActive(uint32_t active) { active_.store(active); }
  bool IsConnecting() const { return connecting_.load() != 0; }
  void SetConnecting(uint32_t connecting) { connecting_.store(connecting); }
  int32_t GetRetryCount() const { return retry_count_.load(); }
  void SetRetryCount(int32_t count) { retry_count_.store(count); }
  int32_t GetConnCode() const { return conn_code_; }
  void SetConnCode(int32_t code) { conn_code_ = code; }
  int32_t GetState() const { return state_.load(); }
  int32_t GetLastError() const { return last_error_; }
  SocketHandle GetSocket() const { return socket_.load(); }

  // 1 connected, 0 failed (state code says why; retry counter +1 and a 100 ms pause).
  // `pause` has no effect. Any thread.
  int32_t Connect(const std::string& address, const std::string& port, uint32_t pause);
  // Closes the socket; keeps the receive buffer and the retry counter. Returns 1.
  int32_t Close();
  // Bytes handed to the socket, 0 when the first send fails, -1 when not active.
  int32_t Send(const uint8_t* bytes, int32_t length);
  // Reads what is waiting into the receive buffer: the count, or -1. Main thread.
  int32_t Recv();
  // 1 when the bytes fit behind the used part and were copied; else 0.
  int32_t AppendRecv(const uint8_t* bytes, int32_t length);
  void ResetRecv();
  // Cuts one whole message from the front of the buffer into `out` (at least 131072 bytes):
  // its length, or 0 when none is whole yet. Main thread.
  int32_t ExtractMessage(uint8_t* out);
  // Handles every whole buffered message; the base does nothing.
  virtual void ProcessPackets() {}

  // The bytes received and not yet cut, and where they start.
  int32_t RecvUsed() const { return static_cast<int32_t>(recv_used_ - recv_read_); }
  const uint8_t* RecvData() const { return recv_data_.get() + recv_read_; }
  // Bytes moved inside the receive buffer since the link object was made.
  uint64_t RecvBytesMoved() const { return recv_bytes_moved_; }

 protected:
  // Reads every waiting byte (at most 131072) into `scratch`: the count, or -1.
  int32_t ReadPending(uint8_t* scratch);
  // Asks for window-message notification of the socket.
  bool SelectEvents(uint32_t message, uint32_t events);

 private:
  std::atomic<uint32_t> active_{0};
  std::atomic<uint32_t> connecting_{0};
  std::atomic<int32_t> retry_count_{0};
  int32_t conn_code_ = -1;
  std::atomic<int32_t> state_{0};
  int32_t last_error_ = 0;
  std::atomic<SocketHandle> socket_{kInvalidSocket};
  // Null until the first bytes arrive.
  std::unique_ptr<uint8_t[]> recv_data_;
  uint32_t recv_capacity_ = kTcpRecvCapacity;
  uint32_t recv_used_ = 0;
  // Start of the first uncut byte.
  uint32_t recv_read_ = 0;
  uint64_t recv_bytes_moved_ = 0;
};

// The scratch area that every receive step reads into (main thread only).
uint8_t* SharedRecvScratch();

}  // namespace vaelmoor
