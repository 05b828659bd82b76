#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// One afterimage entry of a character's trail.
struct PlayerTrailEntry {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t alpha = 0;
  uint8_t fadeStep = 0;
};

using PlayerTrail = std::array<PlayerTrailEntry, 6>;

// One tick of fading: each shown entry loses its fade step, which grows by 1, as long as that
// leaves some alpha; an entry that would reach 0 holds until it is refilled.
inline void FadeTrail(PlayerTrail& trail) {
  for (PlayerTrailEntry& t : trail) {
    if (t.alpha == 0) continue;
    if (t.alpha - t.fadeStep > 0) {
      t.alpha = static_cast<uint8_t>(t.alpha - t.fadeStep);
      ++t.fadeStep;
    }
  }
}

}  // namespace vaelmoor
