#pragma once

#include "stage/stage_frame_event_port.h"

namespace vaelmoor {

// The stage update's steps of the mini-games: the omok and QWKeeper games' frames and the OX
// quiz's update and winner window, the boss raids' steps. The other events have no feature yet.
class StageFrameEventAdapter final : public StageFrameEventPort {
 public:
  void ResetBattleMatch() override;
  void UpdateDivination() override;
  // The stage asks these by map: the first two on the tree-boss maps (theme 23), the third on
  // the stone-boss maps (theme 35); each updates the raid of the map it is asked on. The map
  // change also shows the monster-whisper explanation on its lobbies.
  void StepBossRaidStone() override;
  void StepBossRaidGaugeFade() override;
  void StepBossRaidTree() override;
  bool BossTimerActive() override;
  void ChangeRaidMap(int32_t theme, int32_t stage, int32_t prevTheme, int32_t prevStage) override;
  // The whisper-of-monster event's own banner step, then its frame update.
  void UpdateWhisperOfMonsterTimers() override;
  void UpdateWhisperOfMonsterState() override;
  bool WhisperOfMonsterHoldsCamera() override;
  void ResetSeanceCardAlbum() override;
  // The guide's frame step, while it exists on a special stage.
  void UpdateTutorialGuide() override;
  void DressTutorialPlayer(int32_t id) override;
  // Constant: the guide has no lesson steps that take the stage's notices.
  void NotifyTutorialGuide(int32_t, int32_t) override {}
  bool QWKeeperLetsMusicRestart() override;
  void UpdateBattleMatchCountdown(int32_t left, int32_t total) override;
  // The wedding's end-of-ceremony countdown.
  void UpdateWeddingSystem() override;
  void HideWeddingTargets() override;
  void UpdateOxQuiz() override;
  void UpdateOmokGame() override;
  void UpdateQWKeeperGame() override;
  void UpdateOxQuizState() override;
  void UpdateYutGame() override;
  void UpdateFateWarStatus() override;
  // The assistant's step before the timers runs only while it runs; the one at the frame's end
  // runs every frame and tests the running state itself.
  void AutoHuntFirstStep() override;
  void AutoHuntSecondStep() override;
  // The album's timers.
  void UpdateSeanceAlbum() override;
  void UpdateRuntimeQuestTimer() override;
  void BeginRuntimeQuest() override;
};

}  // namespace vaelmoor
