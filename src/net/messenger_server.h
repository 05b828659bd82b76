#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/my_tcp.h"

namespace vaelmoor {

// Window message of the messenger link's socket notifications (WM_USER + 4).
inline constexpr uint32_t kMessengerServerMessage = 0x0400 + 4;

// The messenger's growable receive ring; one byte always stays free. Main thread.
class CCircularBufferSC {
 public:
  explicit CCircularBufferSC(uint32_t capacity);
  virtual ~CCircularBufferSC() = default;

  uint32_t Length() const;
  uint32_t Capacity() const { return capacity_; }
  void Clear() { read_ = write_ = 0; }
  uint8_t FrontByte() const { return buffer_[read_]; }
  uint8_t PeekByte(uint32_t offset) const { return buffer_[(read_ + offset) % capacity_]; }
  void Peek(uint8_t* out, uint32_t count, uint32_t offset) const;
  bool Skip(uint32_t count);
  // Appends without growing; the caller made room.
  void Put(const uint8_t* data, uint32_t count);
  bool Grow(uint32_t new_capacity);
  // Appends, growing in 64 KB steps when the free room is not larger than `count`. False for a
  // count below 1 or when the ring cannot grow (the bytes are then dropped).
  bool Write(const uint8_t* data, int32_t count);

 private:
  uint32_t capacity_;
  std::unique_ptr<uint8_t[]> buffer_;
  uint32_t read_ = 0;
  uint32_t write_ = 0;
};

// Cuts MessengerFrames (AA 55, u32 n, u16 sequence, u8 flags, payload, check byte, 55 AA)
// from its ring.
class CPacketManager {
 public:
  explicit CPacketManager(uint32_t capacity) : ring_(capacity) {}
  virtual ~CPacketManager() = default;

  uint32_t PeekU32(uint32_t offset) const;
  // The next whole frame's n bytes (sequence .. check byte) into `out` (64 KB); false when
  // none is whole yet.
  bool GetPacket(uint8_t* out, uint32_t& out_length);
  CCircularBufferSC& Ring() { return ring_; }

 private:
  CCircularBufferSC ring_;
};

// The messenger link: every message sealed with the messenger cipher and framed; received
// frames checked, opened, unpacked and handed to the dispatcher. Connect runs on the connection
// thread; receive, dispatch and sends on the main thread.
class CMessengerServer : public MyTcp {
 public:
  static constexpr uint32_t kRingCapacity = 0xA0000;
  static constexpr int32_t kFrameBufferSize = 65536;

  CMessengerServer();

  int32_t Connect(uint32_t arg, uint32_t pause, const std::string& address,
                  const std::string& port);
  int32_t Disconnect();
  void Reset();

  // Seals, frames and sends one message (starting with its u16 id). False when the link is
  // closed, sending is not yet allowed, the length is 0 or above 65520, or sealing fails.
  bool Send(const uint8_t* message, int32_t length);
  bool SendRaw(const uint8_t* bytes, int32_t length);
  // Sends a copy of at most 4096 bytes, only while a stage is loaded.
  void SendCopy(const uint8_t* message, int32_t length);
  // WM_USER+4 read notification.
  void OnReceive();
  // What one socket read hands on: rings the bytes and dispatches every whole frame.
  void OnBytes(const uint8_t* bytes, int32_t count);

  // The server's opening message: key A from its two values, key B again from start-up, and
  // sending is allowed from now on.
  void OnSessionStart(uint32_t key_a_first, uint32_t key_a_second);
  bool SendAllowed() const { return send_allowed_ != 0; }
  void SetSendAllowed(bool allowed) { send_allowed_ = allowed ? 1 : 0; }
  CPacketManager& PacketManager() { return packets_; }

 private:
  std::unique_ptr<uint8_t[]> receive_;
  uint32_t receive_fill_ = 0;
  uint32_t connect_arg_ = 0;
  uint8_t send_allowed_ = 0;
  CPacketManager packets_{kRingCapacity};
  std::unique_ptr<uint8_t[]> frame_;
  std::unique_ptr<uint8_t[]> work_;
  std::unique_ptr<uint8_t[]> send_frame_;
};

// The check byte: the start value XORed with every byte.
uint8_t MessengerCheckByte(const uint8_t* bytes, int32_t count);
// The program's frame sequence counter (never reset); advanced before each frame is built.
uint16_t NextMessengerSequence();
// Back to the first sequence (a fresh start-up, tests).
void ResetMessengerSequence();

CMessengerServer& GetMessengerServer();

}  // namespace vaelmoor
