/*
 * Builds a raw message for a handler under test: the constructor lays out the header, chained
 * writers fill fields at byte offsets, and data() and size() hand over the result.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/wire_bytes.h"

namespace vaelmoor::test {

// A zero-filled field message of `size` bytes with its type at byte 2, written by offset.
class StateMessage {
 public:
  // The size also goes into the header at byte 4 as 16 bits, so it must be at least 6 and at most
  // 65535.
  StateMessage(uint16_t type, size_t size) : bytes_(size, 0) {
    PutLe16(bytes_.data() + 2, type);
    PutLe16(bytes_.data() + 4, static_cast<uint16_t>(size));
  }
  // Offsets are not checked; offset plus width must stay within the size.
  StateMessage& U8(size_t at, uint8_t v) {
    bytes_[at] = v;
    return *this;
  }
  StateMessage& U16(size_t at, uint16_t v) {
    PutLe16(bytes_.data() + at, v);
    return *this;
  }
  StateMessage& U32(size_t at, uint32_t v) {
    PutLe32(bytes_.data() + at, v);
    return *this;
  }
  StateMessage& I32(size_t at, int32_t v) { return U32(at, static_cast<uint32_t>(v)); }
  StateMessage& F32(size_t at, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return U32(at, bits);
  }
  // No terminator is written; the zero fill after the text ends it.
  StateMessage& Text(size_t at, const std::string& text) {
    std::memcpy(bytes_.data() + at, text.data(), text.size());
    return *this;
  }
  const uint8_t* data() const { return bytes_.data(); }
  size_t size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace vaelmoor::test
