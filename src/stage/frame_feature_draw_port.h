#pragma once

#include <cstdint>

namespace vaelmoor {

// What the stage frame draws of the feature windows: the mini-game gauge and the mini-game HUD.
// Main thread, inside the stage draw.
// Implemented by: features/
class FrameFeatureDrawPort {
 public:
  virtual ~FrameFeatureDrawPort() = default;
  virtual void DrawMiniGameGauge(int32_t x, int32_t y) = 0;
  virtual void DrawMinigameHud() = 0;
  // The lottery's numbers over its windows, the NPC scene window and the faction ranking
  // screen, each while shown.
  virtual void DrawLottery() = 0;
  virtual void DrawNpcScene() = 0;
  virtual void DrawFactionRanking() = 0;
  // The Chaos war's icon, boards and result picture (after the dialogs).
  virtual void DrawChaosWarIcons() = 0;
  // The gt_ event's icon, boards and screens, while it runs.
  virtual void DrawGtEvent() = 0;
  // The TraGr event's icon, boards and damage effect, while it exists.
  virtual void DrawTraGrEvent() = 0;
  // The infinity dungeon's heads-up display, by its state.
  virtual void DrawInfinityDungeon() = 0;
  // The daily mission banner.
  virtual void DrawDailyMissionNotice() = 0;
  // The keyboard battle quiz's countdown and confetti, while it exists.
  virtual void DrawKbQuiz() = 0;
  // The monster dictionary's completion animation over its open page.
  virtual void DrawMonsterDictionary() = 0;
  // The held screen effect at the local player, while it is shown (the end of the world pass).
  virtual void DrawScreenEffectHolder() = 0;
};

// No feature windows yet: nothing is drawn.
class NullFrameFeatureDrawPort final : public FrameFeatureDrawPort {
 public:
  void DrawMiniGameGauge(int32_t, int32_t) override {}
  void DrawMinigameHud() override {}
  void DrawLottery() override {}
  void DrawNpcScene() override {}
  void DrawFactionRanking() override {}
  void DrawChaosWarIcons() override {}
  void DrawGtEvent() override {}
  void DrawTraGrEvent() override {}
  void DrawInfinityDungeon() override {}
  void DrawDailyMissionNotice() override {}
  void DrawKbQuiz() override {}
  void DrawMonsterDictionary() override {}
  void DrawScreenEffectHolder() override {}
};

// Not owned; null restores the null port.
void SetFrameFeatureDrawPort(FrameFeatureDrawPort* port);
FrameFeatureDrawPort& GetFrameFeatureDrawPort();

}  // namespace vaelmoor
