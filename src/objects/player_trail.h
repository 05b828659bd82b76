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

// One update of a shown character's trail: the fade, then every fourth tick the next entry
// refilled at the body's position (220, fade step 5); the tick runs 0..24, so each entry is
// refilled every 25 updates.
inline void StepTrail(PlayerTrail& trail, uint16_t& tick, double x, double y) {
  FadeTrail(trail);
  const size_t stamp = static_cast<size_t>(tick >> 2);
  if ((tick & 3) == 3 && stamp < trail.size()) {
    PlayerTrailEntry& t = trail[stamp];
    t.x = static_cast<int32_t>(x);
    t.y = static_cast<int32_t>(y);
    t.alpha = 220;
    t.fadeStep = 5;
  }
  tick = tick >= 24 ? 0 : static_cast<uint16_t>(tick + 1);
}

}  // namespace vaelmoor
