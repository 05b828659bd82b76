#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// A message handed on as its local record of `size` bytes.
struct FieldRecordCase {
  uint16_t id;
  uint16_t size;
};

// The case of `id` in a handler's table, or null.
template <size_t N>
constexpr const FieldRecordCase* FindRecordCase(const FieldRecordCase (&cases)[N], uint32_t id) {
  for (const FieldRecordCase& c : cases)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace vaelmoor
