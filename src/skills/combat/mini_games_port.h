#pragma once

#include <cstdint>

namespace vaelmoor {

// The boss gauges the monster action message moves: the stage boss gauge of theme 23, the four
// gauges of the boss raid (BossRaidStatus, in their row) and the boss gauge BossRaidEffect.
enum class BossGaugeSlot : int32_t {
  kStageBoss,
  kRaidFirst,
  kRaidSecond,
  kRaidThird,
  kRaidFourth,
  kBossRaidEffect
};

// What the combat handlers ask of the mini-games and events: the boss gauges (their target
// values and AddChange), whether the boss raid is active, the FateWar state, the auto-hunt
// assistant's target and last-dead monster, the tutorial guide's monster-killed flag and the
// battle match's opponent (YouPvpIndex). Main thread.
// Implemented by: features/
class MiniGamesPort {
 public:
  virtual ~MiniGamesPort() = default;
  virtual float GaugeTarget(BossGaugeSlot gauge) = 0;
  virtual void GaugeAddChange(BossGaugeSlot gauge, int32_t change) = 0;
  virtual bool BossRaidActive() = 0;
  // BossRaidStatus::GetPhase.
  virtual int32_t BossRaidPhase() = 0;
  // FateWarStatus::GetState (1 while it runs).
  virtual int32_t FateWarState() = 0;
  // AutoHunt::GetTargetId (-1 none), AutoHunt::SetTargetId, AutoHunt::SetLastDeadId.
  virtual int32_t AutoHuntTargetId() = 0;
  virtual void SetAutoHuntTargetId(int32_t id) = 0;
  virtual void SetAutoHuntLastDeadId(int32_t id) = 0;
  // Sets TutorialGuide's monster-killed flag when the guide exists.
  virtual void SetTutorialMonsterKilled() = 0;
  virtual int32_t YouPvpIndex() = 0;
};

// Without the mini-games: no gauges or raid, no FateWar, no auto-hunt target, no tutorial guide
// and no opponent (-1).
class NullMiniGamesPort final : public MiniGamesPort {
 public:
  float GaugeTarget(BossGaugeSlot) override { return 0.0f; }
  void GaugeAddChange(BossGaugeSlot, int32_t) override {}
  bool BossRaidActive() override { return false; }
  int32_t BossRaidPhase() override { return 0; }
  int32_t FateWarState() override { return 0; }
  int32_t AutoHuntTargetId() override { return -1; }
  void SetAutoHuntTargetId(int32_t) override {}
  void SetAutoHuntLastDeadId(int32_t) override {}
  void SetTutorialMonsterKilled() override {}
  int32_t YouPvpIndex() override { return -1; }
};

// Not owned; null restores the null port.
void SetMiniGamesPort(MiniGamesPort* port);
MiniGamesPort& GetMiniGamesPort();

}  // namespace vaelmoor
