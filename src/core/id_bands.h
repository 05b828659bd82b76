#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace vaelmoor {

// A band of item or kind ids, both ends included.
struct IdBand {
  int32_t low;
  int32_t high;
};

inline bool InBand(int32_t id, int32_t low, int32_t high) {
  return id >= low && id <= high;
}

// Both ends left out, for the rules that name a band by the ids just outside it.
inline bool InOpenBand(int32_t id, int32_t low, int32_t high) {
  return id > low && id < high;
}

inline bool InAnyBand(int32_t id, std::span<const IdBand> bands) {
  for (const IdBand& b : bands)
    if (InBand(id, b.low, b.high)) return true;
  return false;
}

// A braced list of bands picks this one over the table form.
inline bool InAnyBand(int32_t id, std::initializer_list<IdBand> bands) {
  return InAnyBand(id, std::span<const IdBand>(bands.begin(), bands.size()));
}

}  // namespace vaelmoor
