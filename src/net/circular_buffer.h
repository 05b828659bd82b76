#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

// The login link's receive ring: grows by doubling up to its limit; holds at most capacity - 1
// bytes. Bytes that would take it past the limit are refused (the caller cuts frames before
// feeding more, so only a peer that never frames anything reaches it). Main thread.
class CCircularBuffer {
 public:
  static constexpr int32_t kDefaultLimit = 65536;

  explicit CCircularBuffer(int32_t capacity, int32_t limit = kDefaultLimit);
  virtual ~CCircularBuffer() = default;

  // Appends, growing first while the bytes do not fit the free room. False (nothing kept, a log
  // line) when they would not fit even at the limit.
  bool PutData(const uint8_t* bytes, int32_t length);
  // Copies `count` held bytes from `offset` past the read index (wrapping); clipped to the
  // held bytes.
  void Peek(uint8_t* out, int32_t count, int32_t offset = 0) const;
  // The held byte at `offset` past the read index; offset < HeldBytes().
  uint8_t PeekByte(int32_t offset) const { return data_[(read_ + offset) % capacity_]; }
  // Moves the read index on by `count` (at most the held bytes); whether bytes remain.
  bool Skip(int32_t count);

  int32_t HeldBytes() const { return ((write_ - read_) % capacity_ + capacity_) % capacity_; }
  int32_t FreeRoom() const { return capacity_ - HeldBytes(); }
  int32_t Capacity() const { return capacity_; }
  int32_t Limit() const { return limit_; }

 private:
  int32_t capacity_;
  int32_t limit_;
  std::unique_ptr<uint8_t[]> data_;
  int32_t read_ = 0;
  int32_t write_ = 0;
};

}  // namespace vaelmoor
