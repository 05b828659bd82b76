/*
 * Stores received bytes in a ring that PutData fills at the write index and Skip drains at the
 * read index, while Peek copies without consuming. Equal indices mean empty, so one byte of the
 * capacity stays unused.
 */
#include "net/circular_buffer.h"

#include <algorithm>
#include <cstring>

#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {

// A capacity below 2 becomes 2, as a single slot could hold nothing; the limit is raised to at
// least the capacity.
CCircularBuffer::CCircularBuffer(int32_t capacity, int32_t limit)
    : capacity_(capacity > 1 ? capacity : 2),
      limit_(std::max(limit, capacity_)),
      data_(new uint8_t[capacity_]()) {}

bool CCircularBuffer::PutData(const uint8_t* bytes, int32_t length) {
  if (length <= 0) {
    NetLog("CCircularBuffer::PutData len is <=0");
    return false;
  }
  if (length >= limit_ - HeldBytes()) {
    NetLog(FormatA("Login receive ring full; %d bytes dropped", length));
    return false;
  }
  // Reaching the free room exactly also grows the ring, since filling it would make both indices
  // equal and look empty.
  while (length >= FreeRoom()) {
    const int32_t old = capacity_;
    const int32_t grown_capacity = std::min(old * 2, limit_);
    std::unique_ptr<uint8_t[]> grown(new uint8_t[static_cast<size_t>(grown_capacity)]());
    std::memcpy(grown.get(), data_.get(), old);
    if (write_ < read_) {
      // The wrapped head moves up behind the old end, keeping the order of the bytes.
      const int32_t moved = std::min(write_, grown_capacity - old);
      std::memcpy(grown.get() + old, data_.get(), moved);
      std::memmove(grown.get(), data_.get() + moved, write_ - moved);
      write_ = (old + write_) % grown_capacity;
    }
    data_ = std::move(grown);
    capacity_ = grown_capacity;
  }
  const int32_t first = capacity_ - write_ < length ? capacity_ - write_ : length;
  std::memcpy(data_.get() + write_, bytes, first);
  std::memcpy(data_.get(), bytes + first, length - first);
  write_ = (write_ + length) % capacity_;
  return true;
}

void CCircularBuffer::Peek(uint8_t* out, int32_t count, int32_t offset) const {
  const int32_t held = HeldBytes();
  if (offset < 0 || offset >= held) return;
  if (count > held - offset) count = held - offset;
  if (count <= 0) return;
  // With capacity 8 and start 6, four bytes come as two from the end and two from the front.
  const int32_t start = (read_ + offset) % capacity_;
  const int32_t first = capacity_ - start < count ? capacity_ - start : count;
  std::memcpy(out, data_.get() + start, first);
  std::memcpy(out + first, data_.get(), count - first);
}

bool CCircularBuffer::Skip(int32_t count) {
  const int32_t held = HeldBytes();
  if (count > held) count = held;
  if (count > 0) read_ = (read_ + count) % capacity_;
  return HeldBytes() > 0;
}

}  // namespace vaelmoor
