#pragma once

#include <map>
#include <utility>
#include <vector>

#include "skills/combat/mini_games_port.h"

namespace vaelmoor::test {

// Gauges that keep their target values (AddChange moves the target by the change), a raid
// switch, the FateWar state, an auto-hunt target and last-dead id, a tutorial kill count and an
// opponent. Installs itself for its lifetime.
class MiniGamesPortFake final : public MiniGamesPort {
 public:
  MiniGamesPortFake() { SetMiniGamesPort(this); }
  ~MiniGamesPortFake() override { SetMiniGamesPort(nullptr); }
  MiniGamesPortFake(const MiniGamesPortFake&) = delete;
  MiniGamesPortFake& operator=(const MiniGamesPortFake&) = delete;

  float GaugeTarget(BossGaugeSlot gauge) override { return targets[gauge]; }
  void GaugeAddChange(BossGaugeSlot gauge, int32_t change) override {
    changes.emplace_back(gauge, change);
    targets[gauge] += static_cast<float>(change);
  }
  bool BossRaidActive() override { return raid_active; }
  int32_t BossRaidPhase() override { return raid_phase; }
  int32_t FateWarState() override { return fate_war; }
  int32_t AutoHuntTargetId() override { return auto_hunt_target; }
  void SetAutoHuntTargetId(int32_t id) override { auto_hunt_target = id; }
  void SetAutoHuntLastDeadId(int32_t id) override { last_dead = id; }
  void SetTutorialMonsterKilled() override { ++tutorial_kills; }
  int32_t YouPvpIndex() override { return opponent; }

  std::map<BossGaugeSlot, float> targets;
  std::vector<std::pair<BossGaugeSlot, int32_t>> changes;
  bool raid_active = false;
  int32_t fate_war = 0;
  int32_t auto_hunt_target = -1;
  int32_t last_dead = -100;
  int32_t tutorial_kills = 0;
  int32_t raid_phase = 0;
  int32_t opponent = -1;
};

}  // namespace vaelmoor::test
