#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// Aura bytes the aura handlers keep in both player classes while an aura is on; the starting
// aura effects read them to decide whether to hand on to a steady list effect.
struct PlayerAuraFlags {
  // Message 380: skills 31105, 32105, 31606, 32606, in that order.
  std::array<uint8_t, 4> stance380{};
  // Message 959.
  uint8_t aura959 = 0;
};

}  // namespace vaelmoor
