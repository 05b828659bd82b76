#pragma once

#include "stage/stage_frame_event_port.h"

namespace vaelmoor {

// The stage update's steps of the mini-games: the omok and QWKeeper games' frames and the OX
// quiz's update and winner window, the boss raids' steps. The other events have no feature yet.
class StageFrameEventAdapter final : public StageFrameEventPort {
 public:
  // Waits for: the battle match.
  void ResetBattleMatch() override {}
  void UpdateDivination() override;
  // The stage asks these by map: the first two on the tree-boss maps (theme 23), the third on
  // the stone-boss maps (theme 35); each updates the raid of the map it is asked on.
  void StepBossRaidStone() override;
  void StepBossRaidGaugeFade() override;
  void StepBossRaidTree() override;
  void ChangeRaidMap(int32_t theme, int32_t stage, int32_t prevTheme, int32_t prevStage) override;
  void UpdateFieldBossGauge() override;
  // Waits for: the whisper-of-monster event.
  void UpdateWhisperOfMonsterTimers() override {}
  // Waits for: the whisper-of-monster event.
  void UpdateWhisperOfMonsterState() override {}
  void ResetSeanceCardAlbum() override;
  // Waits for: the tutorial guide.
  void UpdateTutorialGuide() override {}
  // Waits for: the tutorial guide.
  void NotifyTutorialGuide(int32_t, int32_t) override {}
  bool QWKeeperLetsMusicRestart() override;
  // Waits for: the battle match.
  void UpdateBattleMatchCountdown(int32_t, int32_t) override {}
  // Waits for: the wedding system.
  void UpdateWeddingSystem() override {}
  void UpdateOxQuiz() override;
  void UpdateOmokGame() override;
  void UpdateQWKeeperGame() override;
  void UpdateOxQuizState() override;
  // Waits for: the yut game.
  void UpdateYutGame() override;
  // Waits for: the fate war.
  void UpdateFateWarStatus() override {}
};

}  // namespace vaelmoor
