#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

// The login link's receive ring: grows by doubling, so nothing that arrives is lost; holds at
// most capacity - 1 bytes. Main thread.
class CCircularBuffer {
 public:
  explicit CCircularBuffer(int32_t capacity);
  virtual ~CCircularBuffer() = default;

  // Appends, growing first while the bytes do not fit the free room.
  void PutData(const uint8_t* bytes, int32_t length);
  // Copies `count` held bytes from the read index (wrapping); count <= HeldBytes().
  void Peek(uint8_t* out, int32_t count) const;
  // Moves the read index on by `count` (at most the held bytes); whether bytes remain.
  bool Skip(int32_t count);

  int32_t HeldBytes() const { return ((write_ - read_) % capacity_ + capacity_) % capacity_; }
  int32_t FreeRoom() const { return capacity_ - HeldBytes(); }
  int32_t Capacity() const { return capacity_; }

 private:
  int32_t capacity_;
  std::unique_ptr<uint8_t[]> data_;
  int32_t read_ = 0;
  int32_t write_ = 0;
};

}  // namespace vaelmoor
