#pragma once

#include <cstdint>

namespace vaelmoor {

// The per-frame steps and resets that the stage's frame groups ask of the mini-games and
// events (their folder implements it). Main thread, inside the stage update.
// Implemented by: features/
class StageFrameEventPort {
 public:
  virtual ~StageFrameEventPort() = default;
  // The battle match starts over (its banners' ends and the leave).
  virtual void ResetBattleMatch() = 0;
  // The divination event's step while it is active.
  virtual void UpdateDivination() = 0;
  // The boss raids' steps: the stone effect and the gauge fade (theme 23), the tree effect
  // (theme 35) and the result fade.
  virtual void StepBossRaidStone() = 0;
  virtual void StepBossRaidGaugeFade() = 0;
  virtual void StepBossRaidTree() = 0;
  // The raid clock's active byte (BossTimeSprite).
  virtual bool BossTimerActive() = 0;
  // A map change (the new and the previous theme and stage): the raids load their resources on
  // entering a raid and release them on leaving it.
  virtual void ChangeRaidMap(int32_t theme, int32_t stage, int32_t prevTheme,
                             int32_t prevStage) = 0;
  // The whisper-of-monster event's timers (before the world) and its state (end of the frame).
  virtual void UpdateWhisperOfMonsterTimers() = 0;
  virtual void UpdateWhisperOfMonsterState() = 0;
  // The whisper-of-monster event places the camera itself (on the guardian); the stage's follow
  // waits meanwhile.
  virtual bool WhisperOfMonsterHoldsCamera() = 0;
  // The seance card album starts over (the leave).
  virtual void ResetSeanceCardAlbum() = 0;
  // The tutorial guide's step on the tutorial maps, while it exists.
  virtual void UpdateTutorialGuide() = 0;
  // An event for the special stage's guide (kind, value), while it exists.
  virtual void NotifyTutorialGuide(int32_t kind, int32_t value) = 0;
  // Another character entered or is listed on a tutorial map: the guide dresses it.
  virtual void DressTutorialPlayer(int32_t id) = 0;
  // The QWKeeper game exists with both its windows hidden (finished map music may restart).
  virtual bool QWKeeperLetsMusicRestart() = 0;
  // Steps after the world: the battle match's countdown with its time left and total, the
  // wedding and OX quiz systems, the omok and QWKeeper games, the OX quiz's state, the yut game
  // and the fate war's status.
  virtual void UpdateBattleMatchCountdown(int32_t left, int32_t total) = 0;
  virtual void UpdateWeddingSystem() = 0;
  // The wedding targets' 600 frames ran out.
  virtual void HideWeddingTargets() = 0;
  virtual void UpdateOxQuiz() = 0;
  virtual void UpdateOmokGame() = 0;
  virtual void UpdateQWKeeperGame() = 0;
  virtual void UpdateOxQuizState() = 0;
  virtual void UpdateYutGame() = 0;
  virtual void UpdateFateWarStatus() = 0;
  // The auto-hunt assistant's first step (before the timers) and its second (end of the frame).
  virtual void AutoHuntFirstStep() = 0;
  virtual void AutoHuntSecondStep() = 0;
  // The seance card album's and the runtime quest window's per-frame steps.
  virtual void UpdateSeanceAlbum() = 0;
  virtual void UpdateRuntimeQuestTimer() = 0;
  // Arrival on the timed quest map (theme 100, stage 41, at 100, 500): its count starts.
  virtual void BeginRuntimeQuest() = 0;
};

// No events yet: nothing runs, no map is the battle map.
class NullStageFrameEventPort final : public StageFrameEventPort {
 public:
  void ResetBattleMatch() override {}
  void UpdateDivination() override {}
  void StepBossRaidStone() override {}
  void StepBossRaidGaugeFade() override {}
  void StepBossRaidTree() override {}
  bool BossTimerActive() override { return false; }
  void ChangeRaidMap(int32_t, int32_t, int32_t, int32_t) override {}
  void UpdateWhisperOfMonsterTimers() override {}
  void UpdateWhisperOfMonsterState() override {}
  bool WhisperOfMonsterHoldsCamera() override { return false; }
  void ResetSeanceCardAlbum() override {}
  void UpdateTutorialGuide() override {}
  void NotifyTutorialGuide(int32_t, int32_t) override {}
  void DressTutorialPlayer(int32_t) override {}
  bool QWKeeperLetsMusicRestart() override { return false; }
  void UpdateBattleMatchCountdown(int32_t, int32_t) override {}
  void UpdateWeddingSystem() override {}
  void HideWeddingTargets() override {}
  void UpdateOxQuiz() override {}
  void UpdateOmokGame() override {}
  void UpdateQWKeeperGame() override {}
  void UpdateOxQuizState() override {}
  void UpdateYutGame() override {}
  void UpdateFateWarStatus() override {}
  void AutoHuntFirstStep() override {}
  void AutoHuntSecondStep() override {}
  void UpdateSeanceAlbum() override {}
  void UpdateRuntimeQuestTimer() override {}
  void BeginRuntimeQuest() override {}
};

// Not owned; null restores the null port.
void SetStageFrameEventPort(StageFrameEventPort* port);
StageFrameEventPort& GetStageFrameEventPort();

}  // namespace vaelmoor
