#pragma once

#include "stage/stage_frame_feature_port.h"

namespace vaelmoor {

// The stage's frame steps of the feature windows: the screen effect, the infinity dungeon, the
// TraGr and gt_ events, the keyboard battle and the gamble wheel; the other windows have no
// object yet.
class StageFrameFeatureAdapter final : public StageFrameFeaturePort {
 public:
  // The screen effect's animation, while the holder exists.
  void UpdateScreenEffectHolder() override;
  // Waits for: `BattleVersusWindow`; the stage names its update, nothing gives the window.
  void UpdateBattleVersus() override {}
  // The infinity dungeon's update while its state is above 0.
  void UpdateInfinityDungeon() override;
  // The TraGr event's update on its field stages, while it exists.
  void UpdateTraGrEvent() override;
  void ResetInfinityDungeon() override;
  void ResetPvpLeagueMatch() override;
  void LeaveTraGrMap(int32_t destination_theme) override;
  // The keyboard battle's countdown and confetti, while it exists.
  void UpdateKbQuiz() override;
  // The wheel's frame, while the preload has made it.
  void UpdateGambleSystem() override;
  // The pet-holding game's frame.
  void UpdateMinigameHud() override;
  // Waits for: `MinigameHud::ShowCountdown` and the countdown flag, named by the stage's update
  // only.
  void StepMinigameCountdown() override {}
  // The keyboard battle's round ranking timeout.
  void UpdateKbQuizState() override;
  // The Chaos war's and the cross-server war's update steps.
  void UpdateWarStatusIcons() override;
  // Waits for: `InfoBoard`; the stage names its two updates, nothing gives the board.
  void UpdateInfoBoard() override {}
  // The NPC scene window's ceremony step.
  void UpdateNpcScene() override;
  // The open beauty shop's preview figure and summon effect.
  void UpdateBeautyShop() override;
  // The faction ranking screen, while open.
  void UpdateFactionRanking() override;
  // The daily mission banner and the reward window's token count.
  void UpdateDailyMission() override;
  // The gt_ event's step, only while it runs.
  void UpdateGtEvent() override;
  // The boss health gauge's frames left, and its update with one frame less.
  int32_t BossGaugeTimer() override;
  void StepBossGauge() override;
};

}  // namespace vaelmoor
