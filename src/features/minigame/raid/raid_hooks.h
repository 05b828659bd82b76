#pragma once

#include <cstdint>
#include <string>

#include "features/minigame/raid/boss_gauge.h"
#include "stage/boss_gauge_port.h"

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

// The gauge for bosses in the open field.
BossGauge& GetFieldBossGauge();

// The six gauges in the combat handlers' order: the tree boss, the stone raid's four in their
// row (main first), the field boss. Null for a raid gauge that is not loaded.
BossGauge* RaidGaugeByIndex(int32_t index);

// Back to start-up: the raids reset and every gauge and the clock released (tests, leaving).
void ResetRaids();

// The dungeon message's boss gauge picture: the field boss's gauge.
class FieldBossGaugeAdapter final : public BossGaugePort {
 public:
  void ResetGauge() override;
  void StartGauge(const std::u16string& spritePath, int32_t startValue) override;
};

}  // namespace vaelmoor::raid
