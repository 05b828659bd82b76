#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The stance items and the effect each puts on its wearer: an attachment (held as effect C)
// or a timed stance (effect B with its kind and ticks). Both player classes read the one table.
struct StanceItemEffect {
  int32_t first, last, effect;
  bool attachment;
  int32_t kind, ticks;
};

inline constexpr std::array<StanceItemEffect, 10> kStanceItemEffects{{
    {8899104, 8899109, 170, true, 0, 0},
    {8899110, 8899115, 168, true, 0, 0},
    {8899120, 8899124, 169, true, 0, 0},
    {8899502, 8899502, 173, false, 70, 800},
    {8899503, 8899503, 172, false, 71, 800},
    {8899505, 8899505, 174, false, 72, 800},
    {8899506, 8899506, 171, false, 73, 800},
    {8899507, 8899507, 2910, false, 8, 800},
    {8899508, 8899508, 2110, false, 4, 800},
    {8899509, 8899509, 2106, false, 3, 200},
}};

// The row of an item id, or null.
inline const StanceItemEffect* FindStanceItemEffect(int32_t item_id) {
  for (const StanceItemEffect& r : kStanceItemEffects)
    if (item_id >= r.first && item_id <= r.last) return &r;
  return nullptr;
}

}  // namespace vaelmoor
