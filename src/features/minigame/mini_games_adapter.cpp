#include "features/minigame/mini_games_adapter.h"

#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/raid/raid_hooks.h"

namespace vaelmoor {

float MiniGamesAdapter::GaugeTarget(BossGauge gauge) {
  const raid::BossGauge* g = raid::RaidGaugeByIndex(static_cast<int32_t>(gauge));
  return g != nullptr ? g->targetValue : 0.0f;
}

void MiniGamesAdapter::GaugeAddChange(BossGauge gauge, int32_t change) {
  if (raid::BossGauge* g = raid::RaidGaugeByIndex(static_cast<int32_t>(gauge))) g->AddValue(change);
}

bool MiniGamesAdapter::BossRaidActive() {
  return raid::GetBossRaidStatus().inRaid != 0;
}

int32_t MiniGamesAdapter::BossRaidPhase() {
  // The raid's phase as others read it: how many small gauges are broken.
  return raid::GetBossRaidStatus().brokenGauges;
}

}  // namespace vaelmoor
