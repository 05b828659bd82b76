#pragma once

#include <array>
#include <cstdint>

#include "stage/castle_war_status.h"

namespace vaelmoor {

// Event and war states: battle match, PvP, raids, castle war and league states.
struct MyStageWar {
  int32_t RaidCounter = 0;
  // Event and war states the music and the tint read (their features set them).
  int32_t CastleWarStageValue = 0;
  int32_t RaidPhaseB = 0;
  int32_t BossRaidStateA = 0;  // the second boss raid (theme 23)
  int32_t BossRaidStateB = 0;  // the first boss raid (theme 35)
  // The castle-war HUD records: 0 the messenger's war and message 411, 1 message 419.
  std::array<CastleWarStatus, 2> CastleWarRecords;
  std::array<uint8_t, 2> WhisperEventFlags{};
  int32_t WarMode = 0;
  uint8_t WarSide = 0;
  // The stage's own side id, which the war-side markers compare with the war's two sides.
  int32_t OwnSideId = 0;
  // Other players may be hit (the duel and the battle match set it).
  uint8_t PlayersHittable = 0;
};

}  // namespace vaelmoor
