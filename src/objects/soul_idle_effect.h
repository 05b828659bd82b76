#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The soul weapon's idle effect that follows a finished swing, by the soul item; 0 for an item
// that has none. Both player kinds renew their soul effect B with it.
inline int32_t SoulIdleEffect(int32_t soulItem) {
  struct Row {
    int32_t a, b, effect;
  };
  static constexpr std::array<Row, 7> kRows = {{{8843801, 8843901, 150},
                                                {8843802, 8843812, 145},
                                                {8843803, 8843813, 146},
                                                {8843804, 8843814, 147},
                                                {8843902, 8843912, 144},
                                                {8843903, 8843913, 149},
                                                {8843904, 8843914, 148}}};
  for (const Row& r : kRows)
    if (soulItem == r.a || soulItem == r.b) return r.effect;
  return 0;
}

}  // namespace vaelmoor
