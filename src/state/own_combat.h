#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The own character's attack values and what the hit passes and monster contact read and write.
struct OwnCombat {
  std::array<uint32_t, 8> attack{};  // four ranges, each its maximum then its minimum
  uint8_t attackSpeed = 0;
  uint8_t attackByte = 0;
  int32_t combatValue = 0;
  uint8_t combatByte = 0;
  std::array<uint32_t, 4> fieldValues{};
  std::array<int16_t, 4> fieldValuesB{};
  std::array<uint8_t, 2> moveInputs{};
  // What monster contact reads: the evasion percentage, the war side (0 or 1), the
  // ailment-immunity byte and the report-block flag that holds the guard reports back.
  int8_t evasion = 0;
  uint8_t warSide = 0;
  uint8_t ailmentImmunity = 0;
  uint8_t reportBlock = 0;
  // The attack reach byte (steps of 50 pixels) and the special form skill 1001 or a pet message
  // sets and a combat message clears.
  int8_t attackReach = 0;
  bool specialForm = false;
  uint8_t stateByte = 0;
  // What the effects' hit pass reads (the evasion above, the status-free byte) and the copies
  // of the local player's status it writes.
  uint8_t statusFree = 0;
  uint8_t statusKind = 0;
  int32_t statusTime = 0;
  int32_t statusStrength = 0;
  // The local player's own status value and element word, copied with the status a hit or a
  // condition report put on it.
  int32_t statusValue = 0;
  uint16_t elementWord = 0;
  std::array<uint8_t, 2> elementBytes{};  // the element bytes the hit pass's element rules read
  int32_t attackDelay = 0;
  // The chain steps the field server reported in the running chain (0 none, 10 at most).
  int32_t ChainCount = 0;
  std::array<int32_t, 13> kindValues{};
  std::array<uint32_t, 2> weightedCounters{};
  // The special stance the local player's stance aura started: its kind and ticks.
  int32_t stanceKind = 0;
  int32_t stanceTime = 0;
  // The own special mode as the transformation message copies it, its gauge, and the counter of
  // the special modes a restore clears.
  uint8_t specialMode = 0;
  uint16_t specialModeGauge = 0;
  int32_t specialModeCount = 0;
};

}  // namespace vaelmoor
