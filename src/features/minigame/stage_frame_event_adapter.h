#pragma once

#include "stage/stage_frame_event_port.h"

namespace vaelmoor {

// The stage update's steps of the mini-games: the omok and QWKeeper games' frames and the OX
// quiz's update and winner window. The other events have no feature yet.
class StageFrameEventAdapter final : public StageFrameEventPort {
 public:
  // Waits for: the battle match.
  void ResetBattleMatch() override {}
  // Waits for: the divination event.
  void UpdateDivination() override {}
  // Waits for: the boss raids.
  void StepBossRaidStone() override {}
  // Waits for: the boss raids.
  void StepBossRaidGaugeFade() override {}
  // Waits for: the boss raids.
  void StepBossRaidTree() override {}
  // Waits for: the whisper-of-monster event.
  void UpdateWhisperOfMonsterTimers() override {}
  // Waits for: the whisper-of-monster event.
  void UpdateWhisperOfMonsterState() override {}
  // Waits for: the seance card album.
  void ResetSeanceCardAlbum() override {}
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
  void UpdateYutGame() override;
  void UpdateFateWarStatus() override;
};

}  // namespace vaelmoor
