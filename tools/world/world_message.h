#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/field_msg_header.h"

namespace vaelmoor::world {

// A zeroed field message of `size` bytes with its plain header and serial 0, as the world's roles
// send them.
inline std::vector<uint8_t> BlankFieldMessage(uint16_t type, size_t size) {
  std::vector<uint8_t> m(size);
  WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(size), 0);
  return m;
}

}  // namespace vaelmoor::world
