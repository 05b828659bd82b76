#pragma once

#include <cstdint>

#include "stage/boss_gauge.h"

namespace vaelmoor::raid {

// The raids' resources follow the map: loaded on entering a raid's first map, released on
// leaving its maps.
void OnRaidMapChange(int32_t theme, int32_t stage, int32_t prevTheme, int32_t prevStage);

// The raid messages' steps: the stone-boss raid's admission, clock, phase and result, the
// tree-boss gauge's maximum, and the tree-boss raid's result and stage.
void SetRaidActive(uint8_t active);
void SetRaidClockDuration(int32_t ms);
void MarkRaidClock();
void SetTreeGaugeMax(int32_t value);
void SetStoneGaugeMaxima(uint32_t main, uint32_t small1, uint32_t small2, uint32_t small3);
void SetStonePhase(int32_t phase);
void SetStoneResult(int32_t kind);
void SetTreeResult(int32_t kind);
void SetTreeStage(int32_t stage);

// The six gauges in the combat handlers' order: the tree boss, the stone raid's four in their
// row (main first), the field boss. Null for a raid gauge that is not loaded.
BossGauge* RaidGaugeByIndex(int32_t index);

// Back to start-up: the raids reset and every gauge and the clock released (tests, leaving).
void ResetRaids();

}  // namespace vaelmoor::raid
