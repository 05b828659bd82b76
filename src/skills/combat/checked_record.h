#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vaelmoor {

// A received record as its fixed-size message, only when the record holds the whole message.
template <class Msg>
std::optional<Msg> CheckedRecord(const uint8_t* record, size_t size) {
  if (record == nullptr || size < Msg::kBytes) return std::nullopt;
  Msg m;
  std::memcpy(m.data(), record, Msg::kBytes);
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

}  // namespace vaelmoor
