#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "stage/aura_state_port.h"

namespace vaelmoor {

// One locally built status message for the aura handlers: header with serial 0, then the body
// (at most 24 bytes). The character messages build them from their status bytes.
class StatusMessage {
 public:
  StatusMessage(uint16_t type, uint16_t size) : size_(size) {
    WriteFieldMsgHeader(bytes_.data(), type, size, 0);
  }
  StatusMessage& U8(size_t at, uint8_t v) {
    bytes_[at] = v;
    return *this;
  }
  StatusMessage& U16(size_t at, uint16_t v) {
    PutLe16(bytes_.data() + at, v);
    return *this;
  }
  StatusMessage& U32(size_t at, uint32_t v) {
    PutLe32(bytes_.data() + at, v);
    return *this;
  }
  // Hands the message to the handler `variant` of its type.
  void Send(int32_t variant) {
    GetAuraStatePort().OnAuraState(GetLe16(bytes_.data() + 2), variant, bytes_.data(), size_);
  }

 private:
  std::array<uint8_t, 24> bytes_{};
  uint16_t size_;
};

}  // namespace vaelmoor
