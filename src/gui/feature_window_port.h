#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

class CGUIDialog;
class jSprite;

// The feature windows and event objects that the toolkit's rules read, draw or tell (the
// cross-server war windows, the gamble, the soul-warrior window, the summon effect, the event
// page marks, the board game, the hell dungeon, the auto-hunt window). Implemented by the
// features; main thread.
// Implemented by: features/
class FeatureWindowPort {
 public:
  virtual ~FeatureWindowPort() = default;
  // The event map of theme 106 (false while the event object does not exist).
  virtual bool IsTraGrMap() = 0;
  virtual bool RuntimeQuestActive() = 0;
  // Above 0 while the cross-server war runs.
  virtual int32_t ChaosServerWarState() = 0;
  // The first (0) and second (1) cross-server war window; null when not built.
  virtual CGUIDialog* ChaosServerWarWindow(int32_t which) = 0;
  // The gamble result dialog (null when none) and the gamble reset.
  virtual CGUIDialog* GambleResultDialog() = 0;
  virtual void ResetGamble() = 0;
  virtual void DrawRarodaLinkBuffInfo(int32_t x, int32_t y) = 0;
  // The summon feature's dialog 800118, null while the feature does not exist.
  virtual CGUIDialog* SeanceSummonDialog() = 0;
  virtual void DrawSeanceSummonEffect(int32_t x, int32_t y) = 0;
  virtual void DrawEventStampMarks() = 0;
  virtual void DrawEventPageMarks() = 0;
  virtual void DrawSoulWindowContent() = 0;
  virtual void RefreshMusaWindow(int32_t id, uint32_t message, uint64_t wParam, int64_t lParam) = 0;
  // How many of dialog 50526's 21 item records hold an item.
  virtual int32_t PocketItemCount50526() = 0;
  // The board game: false when it does not exist; gauge and target in pixels.
  virtual bool BoardGamePositions(int32_t* gauge, int32_t* target) = 0;
  virtual void SetBoardGameThrowHeld() = 0;
  virtual void ReleaseBoardGameThrow(uint8_t hit) = 0;
  // The board game's sprite set goes when its board (71642) is closed.
  virtual void ReleaseBoardGameSprites() = 0;
  // The hell-dungeon selection: false when its flag is clear.
  virtual bool HellDungeonSelection(int32_t* selectedId) = 0;
  virtual jSprite* WarStatusIconSprite() = 0;
  // The auto-hunt assistant's run frame (0..2) and option flag.
  virtual int32_t AutoHuntRunFrame() = 0;
  virtual uint8_t AutoHuntOptionFlag() = 0;
  // The page the event dialogs 24100 show (700000 + page) and the donation effect flag.
  virtual uint32_t EventPageId() = 0;
  virtual bool DonateStoneEffectOn() = 0;
  // The owner window of combo box 70142 draws its extra content before the combo draws itself.
  virtual void DrawCombo70142Extra() = 0;
  // ScreenEffectHolder::IsPlaying, and the gamble window's state (-1 closed, 0 idle, above 0 a
  // spin under way); the soul shop button reads both.
  virtual bool ScreenEffectPlaying() = 0;
  virtual int32_t GambleWindowState() = 0;
  // The feature windows' start before the game dialogs' build: the screen effect holder makes
  // its object.
  virtual void CreateScreenEffect() = 0;
  // The feature windows Esc leaves open: the league's waiting dialog and score board, the TraGr
  // result dialog while it shows, the auto-hunt window while the assistant exists.
  virtual std::vector<const CGUIDialog*> KeptFeatureDialogs() = 0;
};

// Installed until the owner installs its own: no feature exists (no war, no windows, nothing
// drawn, no board game, no selection).
class NullFeatureWindowPort final : public FeatureWindowPort {
 public:
  bool IsTraGrMap() override { return false; }
  bool RuntimeQuestActive() override { return false; }
  int32_t ChaosServerWarState() override { return 0; }
  CGUIDialog* ChaosServerWarWindow(int32_t) override { return nullptr; }
  CGUIDialog* GambleResultDialog() override { return nullptr; }
  void ResetGamble() override {}
  void DrawRarodaLinkBuffInfo(int32_t, int32_t) override {}
  CGUIDialog* SeanceSummonDialog() override { return nullptr; }
  void DrawSeanceSummonEffect(int32_t, int32_t) override {}
  void DrawEventStampMarks() override {}
  void DrawEventPageMarks() override {}
  void DrawSoulWindowContent() override {}
  void RefreshMusaWindow(int32_t, uint32_t, uint64_t, int64_t) override {}
  int32_t PocketItemCount50526() override { return 0; }
  bool BoardGamePositions(int32_t*, int32_t*) override { return false; }
  void SetBoardGameThrowHeld() override {}
  void ReleaseBoardGameThrow(uint8_t) override {}
  void ReleaseBoardGameSprites() override {}
  bool HellDungeonSelection(int32_t*) override { return false; }
  jSprite* WarStatusIconSprite() override { return nullptr; }
  int32_t AutoHuntRunFrame() override { return 0; }
  uint8_t AutoHuntOptionFlag() override { return 0; }
  uint32_t EventPageId() override { return 0; }
  bool DonateStoneEffectOn() override { return false; }
  void DrawCombo70142Extra() override {}
  bool ScreenEffectPlaying() override { return false; }
  int32_t GambleWindowState() override { return -1; }
  void CreateScreenEffect() override {}
  std::vector<const CGUIDialog*> KeptFeatureDialogs() override { return {}; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetFeatureWindowPort(FeatureWindowPort* port);
FeatureWindowPort& GetFeatureWindowPort();

}  // namespace vaelmoor
