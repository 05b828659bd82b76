#include "net/circular_buffer.h"

#include <cstring>

#include "net/net_services.h"

namespace vaelmoor {

CCircularBuffer::CCircularBuffer(int32_t capacity)
    : capacity_(capacity > 1 ? capacity : 2), data_(new uint8_t[capacity_]()) {}

void CCircularBuffer::PutData(const uint8_t* bytes, int32_t length) {
  if (length <= 0) {
    NetLog("CCircularBuffer::PutData len is <=0");
    return;
  }
  while (length >= FreeRoom()) {
    const int32_t old = capacity_;
    std::unique_ptr<uint8_t[]> grown(new uint8_t[static_cast<size_t>(old) * 2]());
    std::memcpy(grown.get(), data_.get(), old);
    if (write_ < read_) {
      // The wrapped head moves up behind the old end, keeping the order of the bytes.
      std::memcpy(grown.get() + old, data_.get(), write_);
      write_ += old;
    }
    data_ = std::move(grown);
    capacity_ = old * 2;
  }
  const int32_t first = capacity_ - write_ < length ? capacity_ - write_ : length;
  std::memcpy(data_.get() + write_, bytes, first);
  std::memcpy(data_.get(), bytes + first, length - first);
  write_ = (write_ + length) % capacity_;
}

void CCircularBuffer::Peek(uint8_t* out, int32_t count) const {
  if (count > HeldBytes()) count = HeldBytes();
  if (count <= 0) return;
  const int32_t first = capacity_ - read_ < count ? capacity_ - read_ : count;
  std::memcpy(out, data_.get() + read_, first);
  std::memcpy(out + first, data_.get(), count - first);
}

bool CCircularBuffer::Skip(int32_t count) {
  const int32_t held = HeldBytes();
  if (count > held) count = held;
  if (count > 0) read_ = (read_ + count) % capacity_;
  return HeldBytes() > 0;
}

}  // namespace vaelmoor
