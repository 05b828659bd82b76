#include "features/minigame/mini_games_adapter.h"

#include "features/minigame/fatewar/fate_war_status.h"
#include "skills/combat/mini_games_port.h"

namespace vaelmoor {
namespace {

// What the combat handlers ask of the mini-games: only the faction war's state is built.
class MiniGamesAdapter final : public MiniGamesPort {
 public:
  // Waits for: the boss raids.
  float GaugeTarget(BossGauge gauge) override { return rest_.GaugeTarget(gauge); }
  // Waits for: the boss raids.
  void GaugeAddChange(BossGauge gauge, int32_t change) override {
    rest_.GaugeAddChange(gauge, change);
  }
  // Waits for: the boss raids.
  bool BossRaidActive() override { return rest_.BossRaidActive(); }
  // Waits for: the boss raids.
  int32_t BossRaidPhase() override { return rest_.BossRaidPhase(); }
  int32_t FateWarState() override { return GetFateWarStatus().GetState(); }
  // Waits for: the auto-hunt assistant.
  int32_t AutoHuntTargetId() override { return rest_.AutoHuntTargetId(); }
  // Waits for: the auto-hunt assistant.
  void SetAutoHuntTargetId(int32_t id) override { rest_.SetAutoHuntTargetId(id); }
  // Waits for: the auto-hunt assistant.
  void SetAutoHuntLastDeadId(int32_t id) override { rest_.SetAutoHuntLastDeadId(id); }
  // Waits for: the tutorial guide.
  void SetTutorialMonsterKilled() override { rest_.SetTutorialMonsterKilled(); }
  // Waits for: the battle match.
  int32_t YouPvpIndex() override { return rest_.YouPvpIndex(); }

 private:
  NullMiniGamesPort rest_;
};

}  // namespace

void InstallMiniGamesAdapter() {
  static MiniGamesAdapter adapter;
  SetMiniGamesPort(&adapter);
}

}  // namespace vaelmoor
