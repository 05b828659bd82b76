/*
 * Turns map changes and raid events into calls on the two raids' state and the clock they share.
 * OnRaidMapChange loads a raid's resources on entry to its first map and releases them on leaving
 * its pair of maps. The setters only pass values on; gauge maxima are stored and applied at the
 * next entry, so they have to be set before it. ResetRaids puts both raids, the field boss gauge
 * and the clock back to their starting state.
 */
#include "features/minigame/raid/raid_hooks.h"

#include "features/minigame/raid/blood_tree_raid_status.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "tables/resource_path_tbl.h"

namespace vaelmoor::raid {
namespace {

// Thirty minutes, set whenever the tree gauge's maximum is set.
constexpr uint32_t kRaidClockMs = 1800000;

bool OnStoneMaps(int32_t theme, int32_t stage) {
  return theme == 35 && (stage == 2 || stage == 3);
}

bool OnTreeMaps(int32_t theme, int32_t stage) {
  return theme == 23 && (stage == 16 || stage == 17);
}

}  // namespace

void OnRaidMapChange(int32_t theme, int32_t stage, int32_t prevTheme, int32_t prevStage) {
  BossTimeSprite& clock = GetBossTimeSprite();
  BossRaidStatus& stone = GetBossRaidStatus();
  // Only stage 2 entered from outside loads. Going from stage 2 to 3 matches neither branch, so
  // the gauges and their values carry over.
  if (theme == 35 && stage == 2 && !OnStoneMaps(prevTheme, prevStage)) {
    stone.ClearEffects();
    stone.Load();
    // Load has to come first, because it makes the gauges that the next two calls work on.
    stone.SetGaugeMaxima();
    stone.StartGaugeFill();
    clock.enabled = 1;
    clock.Load();
  } else if (OnStoneMaps(prevTheme, prevStage) && !OnStoneMaps(theme, stage)) {
    stone.ReleaseGauges();
    stone.ReleaseEffectSprites();
    clock.enabled = 0;
    clock.Release();
  }
  BloodTreeRaidStatus& tree = GetBloodTreeRaidStatus();
  BossGauge& gauge = GetBloodTreeGauge();
  if (theme == 23 && stage == 16 && !OnTreeMaps(prevTheme, prevStage)) {
    gauge.Init();
    // Holds the bare name as the fallback for when there is no resource path table.
    std::u16string path = u"BossGauge.spr";
    if (g_pResourcePathTbl != nullptr) g_pResourcePathTbl->MakeUiPath(path, u"BossGauge.spr");
    gauge.Load(path);
    gauge.SetMax(BloodTreeGaugeMax(), 8);
    gauge.SetFilling(true);
    clock.enabled = 1;
    clock.Load();
    // Init clears any banner or result left from an earlier visit and returns the stage to 1.
    tree.Init();
    tree.Load();
  } else if (OnTreeMaps(prevTheme, prevStage) && !OnTreeMaps(theme, stage)) {
    gauge.Release();
    clock.enabled = 0;
    clock.Release();
    tree.Release();
  }
}

void SetRaidActive(uint8_t active) {
  GetBossRaidStatus().inRaid = active;
}

void SetRaidClockDuration(int32_t ms) {
  GetBossTimeSprite().durationMs = static_cast<uint32_t>(ms);
}

void MarkRaidClock() {
  GetBossTimeSprite().MarkTime();
}

// Also sets the clock's length, so a duration given earlier through SetRaidClockDuration is
// replaced.
void SetTreeGaugeMax(int32_t value) {
  GetBossTimeSprite().durationMs = kRaidClockMs;
  BloodTreeGaugeMax() = value;
}

void SetStoneGaugeMaxima(uint32_t main, uint32_t small1, uint32_t small2, uint32_t small3) {
  BossRaidStatus& stone = GetBossRaidStatus();
  stone.gaugeMax = {static_cast<int32_t>(main), static_cast<int32_t>(small1),
                    static_cast<int32_t>(small2), static_cast<int32_t>(small3)};
}

void SetStonePhase(int32_t phase) {
  GetBossRaidStatus().SetPhase(phase);
}

void SetStoneResult(int32_t kind) {
  GetBossRaidStatus().SetResult(kind);
}

void SetTreeResult(int32_t kind) {
  GetBloodTreeRaidStatus().SetResult(kind);
}

void SetTreeStage(int32_t stage) {
  GetBloodTreeRaidStatus().SetStage(stage);
}

// Index 0 is the tree gauge, 1 to 4 are the stone raid's main and small gauges, and 5 is the field
// boss gauge. Callers must expect null, both for other indexes and for 1 to 4 while the stone
// gauges are not loaded.
BossGauge* RaidGaugeByIndex(int32_t index) {
  if (index == 0) return &GetBloodTreeGauge();
  if (index >= 1 && index <= BossRaidStatus::kGauges)
    return GetBossRaidStatus().gauges[index - 1].get();
  if (index == BossRaidStatus::kGauges + 1) return &GetFieldBossGauge();
  return nullptr;
}

void ResetRaids() {
  GetBossRaidStatus().Reset();
  BloodTreeRaidStatus& tree = GetBloodTreeRaidStatus();
  tree.Release();
  tree.Init();
  GetBloodTreeGauge().Reset();
  BloodTreeGaugeMax() = 0;
  GetFieldBossGauge().Reset();
  BossTimeSprite& clock = GetBossTimeSprite();
  clock.Release();
  // Assigning a new object also restores the default duration of 1290000 ms and turns the clock
  // off.
  clock = BossTimeSprite{};
}

}  // namespace vaelmoor::raid
