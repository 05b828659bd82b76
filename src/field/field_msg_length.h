#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// A message too short for the fields its handling reads is refused (and logged), not read past
// its end. True when `available` holds `needed` bytes.
bool LongEnough(uint32_t id, size_t available, size_t needed);

}  // namespace vaelmoor
