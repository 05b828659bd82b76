#pragma once

// The message ids of the stage harnesses that drive one family of field messages: the input's
// first byte picks the id (modulo the table's length), which replaces the message's own; the
// seeds choose the byte of their message's id.

#include <cstddef>
#include <cstdint>
#include <span>

namespace vaelmoor::fuzz {

// Monsters, hits and the players' combat reports the field link forwards to the relay.
inline constexpr uint16_t kCombatIds[] = {56, 63, 66, 67, 405, 609, 1044, 74,
                                          38, 43, 44, 45, 46,  47,  49,   727};
// The own character's state: the first id range and the role's later own-state messages.
inline constexpr uint16_t kOwnStateIds[] = {
    17,  18,  19,  20,  21,  22,  23,  25,  26,  27,  31,  32,  33,  34,  35,  50,  51,
    52,  53,  54,  55,  57,  58,  60,  61,  62,  70,  71,  72,  73,  78,  80,  81,  82,
    83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,
    100, 101, 102, 103, 104, 105, 106, 107, 109, 110, 112, 113, 114, 115, 116, 117, 118,
    119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 169, 738};
// The map change: the order, the reply, the arrivals and departures on the map.
inline constexpr uint16_t kMapChangeIds[] = {28, 134, 135, 136, 30, 31, 32, 68, 69, 37};

// The byte that picks `id` from `ids`, or -1.
inline int32_t FamilyByte(std::span<const uint16_t> ids, uint16_t id) {
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace vaelmoor::fuzz
