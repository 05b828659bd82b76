/*
 * Plays the feature windows' side for GUI code: queries return public fields, while drawing and
 * reset calls raise counters or store their coordinates. The board game throw is the one small
 * state machine, moving from held to released. Dialog and sprite pointers are borrowed, never
 * deleted here, so what they point to must outlive its use through this object.
 */
#pragma once

// Installed while it lives; answers the feature state below and records what it is told.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "gui/feature_window_port.h"

namespace vaelmoor::test {

class FeatureWindowPortFake final : public FeatureWindowPort {
 public:
  struct MusaCall {
    int32_t id;
    uint32_t message;
  };

  FeatureWindowPortFake() { SetFeatureWindowPort(this); }
  ~FeatureWindowPortFake() override { SetFeatureWindowPort(nullptr); }
  FeatureWindowPortFake(const FeatureWindowPortFake&) = delete;
  FeatureWindowPortFake& operator=(const FeatureWindowPortFake&) = delete;

  bool IsTraGrMap() override { return traGrMap; }
  bool RuntimeQuestActive() override { return runtimeQuest; }
  int32_t ChaosServerWarState() override { return warState; }
  CGUIDialog* ChaosServerWarWindow(int32_t which) override {
    // Any index besides 0 and 1 gets null, which is also the answer for a window the test has not
    // set.
    return which == 0 ? firstWarWindow : (which == 1 ? secondWarWindow : nullptr);
  }
  CGUIDialog* GambleResultDialog() override { return gambleResult; }
  void ResetGamble() override {
    // Counted before the hook runs, so the hook already sees the new number.
    ++gambleResets;
    // The test is needed because calling an empty std::function throws.
    if (onGambleReset) onGambleReset();
  }
  void DrawRarodaLinkBuffInfo(int32_t x, int32_t y) override { rarodaDraws.emplace_back(x, y); }
  CGUIDialog* SeanceSummonDialog() override { return summonDialog; }
  void DrawSeanceSummonEffect(int32_t x, int32_t y) override { summonEffects.emplace_back(x, y); }
  void DrawEventStampMarks() override { ++stampMarkDraws; }
  void DrawEventPageMarks() override { ++pageMarkDraws; }
  void DrawSoulWindowContent() override { ++soulContentDraws; }
  // The last two arguments are dropped; a test can check the id and message only.
  void RefreshMusaWindow(int32_t id, uint32_t message, uint64_t, int64_t) override {
    musaCalls.push_back({id, message});
  }
  int32_t PocketItemCount50526() override { return pocketItems50526; }
  bool BoardGamePositions(int32_t* gauge, int32_t* target) override {
    // Returns before touching the outputs, so the caller's variables keep their values when there
    // is no board game.
    if (!boardGame) return false;
    *gauge = boardGauge;
    *target = boardTarget;
    return true;
  }
  void SetBoardGameThrowHeld() override { throwHeld = 1; }
  void ReleaseBoardGameThrow(uint8_t hit) override {
    // Release ends the hold that SetBoardGameThrowHeld began. It does not check that a hold took
    // place, so throwReleased becomes 1 either way and stays so until the test clears it.
    throwHeld = 0;
    throwReleased = 1;
    throwHit = hit;
  }
  void ReleaseBoardGameSprites() override { ++boardSpriteReleases; }
  // Unlike BoardGamePositions, this writes the id even when it answers false, so a caller sees
  // hellSelectedId, -1 by default, without a selection.
  bool HellDungeonSelection(int32_t* selectedId) override {
    *selectedId = hellSelectedId;
    return hellSelection;
  }
  jSprite* WarStatusIconSprite() override { return warIcon; }
  int32_t AutoHuntRunFrame() override { return autoHuntRunFrame; }
  uint8_t AutoHuntOptionFlag() override { return autoHuntOption; }
  uint32_t EventPageId() override { return eventPageId; }
  bool DonateStoneEffectOn() override { return donateEffect; }
  void DrawCombo70142Extra() override { ++combo70142Draws; }
  bool ScreenEffectPlaying() override { return screenEffectPlaying; }
  // Only counts. ScreenEffectPlaying keeps its answer, so a test that wants the effect to be
  // running afterwards sets screenEffectPlaying itself.
  void CreateScreenEffect() override { ++screenEffectCreations; }
  int32_t GambleWindowState() override { return gambleWindowState; }
  // The list is returned by value, but its pointers still refer to the test's dialogs.
  std::vector<const CGUIDialog*> KeptFeatureDialogs() override { return keptDialogs; }

  bool traGrMap = false;
  std::vector<const CGUIDialog*> keptDialogs;
  bool screenEffectPlaying = false;
  int32_t screenEffectCreations = 0;
  int32_t gambleWindowState = -1;
  bool runtimeQuest = false;
  int32_t warState = 0;
  CGUIDialog* firstWarWindow = nullptr;
  CGUIDialog* secondWarWindow = nullptr;
  CGUIDialog* gambleResult = nullptr;
  int gambleResets = 0;
  std::function<void()> onGambleReset;
  std::vector<std::pair<int32_t, int32_t>> rarodaDraws;
  CGUIDialog* summonDialog = nullptr;
  std::vector<std::pair<int32_t, int32_t>> summonEffects;
  int stampMarkDraws = 0;
  int pageMarkDraws = 0;
  int soulContentDraws = 0;
  std::vector<MusaCall> musaCalls;
  int32_t pocketItems50526 = 0;
  bool boardGame = false;
  int32_t boardGauge = 0;
  int32_t boardTarget = 0;
  uint8_t throwHeld = 0;
  uint8_t throwReleased = 0;
  uint8_t throwHit = 0;
  int32_t boardSpriteReleases = 0;
  bool hellSelection = false;
  int32_t hellSelectedId = -1;
  jSprite* warIcon = nullptr;
  int32_t autoHuntRunFrame = 0;
  uint8_t autoHuntOption = 0;
  uint32_t eventPageId = 0;
  bool donateEffect = false;
  int combo70142Draws = 0;
};

}  // namespace vaelmoor::test
