#pragma once

#include "skills/combat/mini_games_port.h"

namespace vaelmoor {

// What the combat handlers ask of the mini-games: the boss raids' six gauges, whether the
// stone-boss raid admitted the player and its phase. The other games have no feature yet.
class MiniGamesAdapter final : public MiniGamesPort {
 public:
  float GaugeTarget(BossGauge gauge) override;
  void GaugeAddChange(BossGauge gauge, int32_t change) override;
  bool BossRaidActive() override;
  int32_t BossRaidPhase() override;
  // Waits for: the fate war.
  int32_t FateWarState() override { return 0; }
  // Waits for: the auto-hunt assistant.
  int32_t AutoHuntTargetId() override { return -1; }
  // Waits for: the auto-hunt assistant.
  void SetAutoHuntTargetId(int32_t) override {}
  // Waits for: the auto-hunt assistant.
  void SetAutoHuntLastDeadId(int32_t) override {}
  // Waits for: the tutorial guide.
  void SetTutorialMonsterKilled() override {}
  // Waits for: the battle match.
  int32_t YouPvpIndex() override { return -1; }
};

}  // namespace vaelmoor
