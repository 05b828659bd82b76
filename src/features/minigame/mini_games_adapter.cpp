#include "features/minigame/mini_games_adapter.h"

#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/raid/raid_hooks.h"
#include "features/minigame/tutorial/tutorial_guide.h"
#include "skills/combat/mini_games_port.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

// What the combat handlers ask of the mini-games: the boss raids' six gauges, whether the
// stone-boss raid admitted the player and its phase, and the faction war's state.
class MiniGamesAdapter final : public MiniGamesPort {
 public:
  float GaugeTarget(BossGaugeSlot gauge) override {
    const raid::BossGauge* g = raid::RaidGaugeByIndex(static_cast<int32_t>(gauge));
    return g != nullptr ? g->targetValue : 0.0f;
  }
  void GaugeAddChange(BossGaugeSlot gauge, int32_t change) override {
    if (raid::BossGauge* g = raid::RaidGaugeByIndex(static_cast<int32_t>(gauge)))
      g->AddValue(change);
  }
  bool BossRaidActive() override { return raid::GetBossRaidStatus().inRaid != 0; }
  // The raid's phase as others read it: how many small gauges are broken.
  int32_t BossRaidPhase() override { return raid::GetBossRaidStatus().brokenGauges; }
  int32_t FateWarState() override { return GetFateWarStatus().GetState(); }
  // The bot's target (-1 none, also without the assistant); a dying monster clears it and is
  // remembered so the bot does not pick it again.
  int32_t AutoHuntTargetId() override {
    const AutoHunt* hunt = GetAutoHunt();
    return hunt != nullptr ? hunt->AutoHuntBotGetTarget() : -1;
  }
  void SetAutoHuntTargetId(int32_t id) override {
    if (AutoHunt* hunt = GetAutoHunt()) hunt->AutoHuntBotSetTarget(id);
  }
  void SetAutoHuntLastDeadId(int32_t id) override {
    if (AutoHunt* hunt = GetAutoHunt()) hunt->AutoHuntBotSetLastDeadMonster(id);
  }
  // The practice monster was hit.
  void SetTutorialMonsterKilled() override {
    if (TutorialGuide* guide = GetTutorialGuide()) guide->targetHit = 1;
  }
  int32_t YouPvpIndex() override { return GetStageState().YouPvpIndex; }

 private:
  NullMiniGamesPort rest_;
};

}  // namespace

void InstallMiniGamesAdapter() {
  static MiniGamesAdapter adapter;
  SetMiniGamesPort(&adapter);
}

}  // namespace vaelmoor
