#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "field/field_msg_numbers.h"

namespace vaelmoor {

// A received record as its fixed-size message, only when the record holds the whole message.
template <class Msg>
std::optional<Msg> CheckedRecord(const uint8_t* record, size_t size) {
  if (record == nullptr || size < Msg::kBytes) return std::nullopt;
  Msg m;
  std::memcpy(m.data(), record, Msg::kBytes);
  return m;
}

// A received record in its fixed-size message; bytes beyond what was received stay zero.
template <class Msg>
Msg CopiedRecord(const uint8_t* record, size_t size) {
  Msg m;
  std::memcpy(m.data(), record, std::min(size, Msg::kBytes));
  return m;
}

// A received record over its message's builder defaults: bytes beyond what was received keep them.
template <class Msg>
Msg InitialisedRecord(const uint8_t* record, size_t size) {
  Msg m;
  m.Init();
  std::memcpy(m.data(), record, std::min(size, Msg::kBytes));
  return m;
}

// The position at x_at, x_at + 4 (0: none) and the speeds at the given offsets of a decoded
// record: false, logged with the record's id, when one is not finite or leaves the map or the
// speed limit.
template <class Msg>
bool WireNumbersOk(const Msg& m, size_t x_at, std::initializer_list<size_t> speeds) {
  const uint16_t id = m.U16(2);
  if (x_at != 0 && !PositionInMap(id, m.F32(x_at), m.F32(x_at + 4))) return false;
  for (size_t at : speeds)
    if (!SpeedInRange(id, m.F32(at))) return false;
  return true;
}

}  // namespace vaelmoor
