#pragma once

#include <cstdint>

namespace vaelmoor {

// The per-frame steps and resets that the stage's frame groups ask of the feature windows
// (their folder implements it). Main thread, inside the stage update.
// Implemented by: features/
class StageFrameFeaturePort {
 public:
  virtual ~StageFrameFeaturePort() = default;
  // The held screen effect's step (when it is present and shown).
  virtual void UpdateScreenEffectHolder() = 0;
  // The battle-versus window's step while it is active, the infinity dungeon's while its state
  // is above 0, and the TraGr event's while it runs.
  virtual void UpdateBattleVersus() = 0;
  virtual void UpdateInfinityDungeon() = 0;
  virtual void UpdateTraGrEvent() = 0;
  // Resets of the leave.
  virtual void ResetInfinityDungeon() = 0;
  virtual void ResetPvpLeagueMatch() = 0;
  // A map change's answer while on the TraGr map: leaving for another theme closes the TraGr
  // window and gives the hidden views and the minimap's size back.
  virtual void LeaveTraGrMap(int32_t destination_theme) = 0;
  // Steps after the world: the KB quiz and the gamble system, the mini-game HUD (while its mode
  // and partner are set) and its countdown, the KB quiz's state, the war status icons and the
  // information board (while the cash shop is closed).
  virtual void UpdateKbQuiz() = 0;
  virtual void UpdateGambleSystem() = 0;
  virtual void UpdateMinigameHud() = 0;
  virtual void StepMinigameCountdown() = 0;
  virtual void UpdateKbQuizState() = 0;
  virtual void UpdateWarStatusIcons() = 0;
  virtual void UpdateInfoBoard() = 0;
  // Before the screen effect: the NPC scene window's step; after it, the open beauty shop's
  // preview figure and summon effect. The faction ranking's step while it is open.
  virtual void UpdateNpcScene() = 0;
  virtual void UpdateBeautyShop() = 0;
  virtual void UpdateFactionRanking() = 0;
  // The daily mission banner's animation and the reward window's token count.
  virtual void UpdateDailyMission() = 0;
  // The gt_ event's timers, logo and icon while it runs.
  virtual void UpdateGtEvent() = 0;
  // The boss health gauge: the frames it still shows, and its step while shown (the lag bar
  // falls towards the health, then one frame less).
  virtual int32_t BossGaugeTimer() = 0;
  virtual void StepBossGauge() = 0;
};

// No feature windows yet: nothing runs.
class NullStageFrameFeaturePort final : public StageFrameFeaturePort {
 public:
  void UpdateScreenEffectHolder() override {}
  void UpdateBattleVersus() override {}
  void UpdateInfinityDungeon() override {}
  void UpdateTraGrEvent() override {}
  void ResetInfinityDungeon() override {}
  void ResetPvpLeagueMatch() override {}
  void LeaveTraGrMap(int32_t) override {}
  void UpdateKbQuiz() override {}
  void UpdateGambleSystem() override {}
  void UpdateMinigameHud() override {}
  void StepMinigameCountdown() override {}
  void UpdateKbQuizState() override {}
  void UpdateWarStatusIcons() override {}
  void UpdateInfoBoard() override {}
  void UpdateNpcScene() override {}
  void UpdateBeautyShop() override {}
  void UpdateFactionRanking() override {}
  int32_t BossGaugeTimer() override { return 0; }
  void StepBossGauge() override {}
  void UpdateDailyMission() override {}
  void UpdateGtEvent() override {}
};

// Not owned; null restores the null port.
void SetStageFrameFeaturePort(StageFrameFeaturePort* port);
StageFrameFeaturePort& GetStageFrameFeaturePort();

}  // namespace vaelmoor
