#pragma once

#include <array>
#include <cstdint>

#include "stage/castle_war_status.h"

namespace vaelmoor {

// Event and war states: battle match, PvP, raids, castle war and league states.
struct MyStageWar {
  // The raid time message's word (374); the frame counts it down to 40.
  int32_t RaidCounter = 0;
  // Event and war states the music and the tint read (their features set them).
  int32_t CastleWarStageValue = 0;
  // The castle-war HUD records: 0 the messenger's war and message 411, 1 message 419.
  std::array<CastleWarStatus, 2> CastleWarRecords;
  // Nothing sets them yet: no handler of the monster-whisper event sets its two flag bytes.
  std::array<uint8_t, 2> WhisperEventFlags{};
  // The stage's own side id, which the war-side markers compare with the war's two sides.
  // Nothing sets it yet: no message names the side id it holds.
  int32_t OwnSideId = 0;
  // Other players may be hit (the duel and the battle match set it).
  uint8_t PlayersHittable = 0;
};

}  // namespace vaelmoor
