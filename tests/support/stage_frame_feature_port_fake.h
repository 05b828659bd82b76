/*
 * Replaces the stage's feature windows with a list of step names, so a test can check which
 * updates a frame ran and in what order. The steps have no effect beyond their entry, and the boss
 * gauge timer is the one value the caller can read back. Some names begin with another name, as
 * "kb quiz state" does with "kb quiz", so entries need comparing as whole strings.
 */
#pragma once

#include <string>
#include <vector>

#include "stage/stage_frame_feature_port.h"

namespace vaelmoor::test {

// Records the feature-window steps and resets the stage's frame groups ask for, in order;
// installs itself while it lives.
class StageFrameFeaturePortFake : public StageFrameFeaturePort {
 public:
  StageFrameFeaturePortFake() { SetStageFrameFeaturePort(this); }
  ~StageFrameFeaturePortFake() override { SetStageFrameFeaturePort(nullptr); }
  void UpdateScreenEffectHolder() override { calls.push_back("screen effect"); }
  void UpdateBattleVersus() override { calls.push_back("battle versus"); }
  void UpdateInfinityDungeon() override { calls.push_back("infinity dungeon"); }
  void UpdateTraGrEvent() override { calls.push_back("tragr"); }
  void ResetInfinityDungeon() override { calls.push_back("infinity dungeon reset"); }
  void ResetPvpLeagueMatch() override { calls.push_back("league reset"); }
  void LeaveTraGrMap(int32_t theme) override {
    // The theme is part of the entry: leaving with theme 4 gives "tragr leave 4", distinct from
    // the plain "tragr" of an update.
    calls.push_back("tragr leave " + std::to_string(theme));
  }
  void UpdateKbQuiz() override { calls.push_back("kb quiz"); }
  void UpdateGambleSystem() override { calls.push_back("gamble"); }
  void UpdateMinigameHud() override { calls.push_back("minigame hud"); }
  void StepMinigameCountdown() override { calls.push_back("minigame countdown"); }
  void UpdateKbQuizState() override { calls.push_back("kb quiz state"); }
  void UpdateWarStatusIcons() override { calls.push_back("war icons"); }
  void UpdateInfoBoard() override { calls.push_back("info board"); }
  void UpdateNpcScene() override { calls.push_back("npc scene"); }
  void UpdateBeautyShop() override { calls.push_back("beauty shop"); }
  void UpdateFactionRanking() override { calls.push_back("faction ranking"); }
  void UpdateDailyMission() override { calls.push_back("daily mission"); }
  void UpdateGtEvent() override { calls.push_back("gt event"); }
  // Answers without an entry in `calls`.
  int32_t BossGaugeTimer() override { return boss_gauge_timer; }
  // Doesn't lower boss_gauge_timer, so a caller that steps while the timer is running keeps doing
  // so until the test changes the field.
  void StepBossGauge() override { calls.push_back("boss gauge"); }

  int32_t boss_gauge_timer = 0;

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
