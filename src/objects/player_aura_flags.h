#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// Aura bytes the aura handlers keep in both player classes while an aura is on; the starting
// aura effects read them to decide whether to hand on to a steady list effect. The other aura
// values live where their readers look: the special states, the 779 and 842 bytes, the 701 and
// 702 keep bytes and the combat fields (gauge, counters, recoil, evasion levels, 400's values).
struct PlayerAuraFlags {
  // Message 380: skills 31105, 32105, 31606, 32606, in that order.
  std::array<uint8_t, 4> stance380{};
  // Message 959.
  uint8_t aura959 = 0;
  // Message 367: set once its gauge aura (2501 or 2503) is attached.
  uint8_t gaugeAuraShown = 0;
  // Message 402: skills 10410, 11410, 13411, 14411, in that order.
  std::array<uint8_t, 4> stance402{};
  uint8_t flag403 = 0;
  uint8_t flag404 = 0;
  // Message 701: state A's flag and value, and state B's value (its flag is the keep byte).
  uint8_t flagA701 = 0;
  float valueA701 = 0.0f;
  float valueB701 = 0.0f;
  // Another player's first and second job-growth steps (the own ones are the own state's).
  std::array<uint8_t, 2> jobGrowth{};
  // The monster-whisper event's guardian aura, on while its guardian skill runs.
  uint8_t guardianAura = 0;
};

}  // namespace vaelmoor
