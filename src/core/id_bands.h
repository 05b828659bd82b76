#pragma once

#include <cstdint>
#include <initializer_list>

namespace vaelmoor {

// A band of item or kind ids, both ends included.
struct IdBand {
  int32_t low;
  int32_t high;
};

inline bool InBand(int32_t id, int32_t low, int32_t high) {
  return id >= low && id <= high;
}

inline bool InAnyBand(int32_t id, std::initializer_list<IdBand> bands) {
  for (const IdBand& b : bands)
    if (InBand(id, b.low, b.high)) return true;
  return false;
}

}  // namespace vaelmoor
