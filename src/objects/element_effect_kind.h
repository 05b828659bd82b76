#pragma once

#include <cstdint>

namespace vaelmoor {

// The follow-up effect of an element: 2540..2544 for elements 1..5, 2031 for any other value.
constexpr int32_t ElementEffectKind(int32_t element) {
  return element >= 1 && element <= 5 ? 2539 + element : 2031;
}

}  // namespace vaelmoor
