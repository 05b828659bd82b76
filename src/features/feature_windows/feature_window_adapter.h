#pragma once

#include "gui/feature_window_port.h"
#include "ui/gamble_system_port.h"

namespace vaelmoor {

// The feature windows as the toolkit's rules ask them. The four questions whose answer nothing
// gives (each says what it waits for) answer as the null port does.
class FeatureWindowAdapter final : public FeatureWindowPort {
 public:
  // Theme 106, once the TraGr event exists.
  bool IsTraGrMap() override;
  bool RuntimeQuestActive() override;
  // The cross-server war's state and its two windows.
  int32_t ChaosServerWarState() override;
  CGUIDialog* ChaosServerWarWindow(int32_t which) override;
  // Waits for: the gamble result dialog; nothing gives its id or builds it.
  CGUIDialog* GambleResultDialog() override { return rest_.GambleResultDialog(); }
  // The gamble wheel's reset.
  void ResetGamble() override { GetGambleSystemPort().ResetGamble(); }
  // The link buff panel of the character window's button.
  void DrawRarodaLinkBuffInfo(int32_t x, int32_t y) override;
  // The premium beauty shop's window and its summon effect.
  CGUIDialog* SeanceSummonDialog() override;
  void DrawSeanceSummonEffect(int32_t x, int32_t y) override;
  // Waits for: the event page's stamp count; nothing writes it.
  void DrawEventStampMarks() override { rest_.DrawEventStampMarks(); }
  // The level-up event page's stamps, reward buttons and level.
  void DrawEventPageMarks() override;
  // The soul window's cells, tip and selected soul.
  void DrawSoulWindowContent() override;
  // The soul-warrior windows' mouse.
  void RefreshMusaWindow(int32_t id, uint32_t message, uint64_t wParam, int64_t lParam) override;
  // The records of the shown selection box that hold an item.
  int32_t PocketItemCount50526() override;
  // The yut game's gauge and target, its throw button and its sprites.
  bool BoardGamePositions(int32_t* gauge, int32_t* target) override;
  void SetBoardGameThrowHeld() override;
  void ReleaseBoardGameThrow(uint8_t hit) override;
  void ReleaseBoardGameSprites() override;
  // The stage's pressed-button mark: the dungeon entry last clicked.
  bool HellDungeonSelection(int32_t* selectedId) override;
  // Waits for: the war-status icon's sprite; nothing loads it or names its file.
  jSprite* WarStatusIconSprite() override { return rest_.WarStatusIconSprite(); }
  // The assistant's blink frame (0..2) and its automatic-charge flag (0 without one).
  int32_t AutoHuntRunFrame() override;
  uint8_t AutoHuntOptionFlag() override;
  // The code the event menus' openers keep (EventMenuCode).
  uint32_t EventPageId() override;
  // Waits for: the donation effect's flag; the donate-stone handling that would set it is in no
  // piece.
  bool DonateStoneEffectOn() override { return rest_.DonateStoneEffectOn(); }
  // The limited-edition window's placeholders for the content rows its list leaves empty.
  void DrawCombo70142Extra() override;
  bool ScreenEffectPlaying() override;
  int32_t GambleWindowState() override;
  void CreateScreenEffect() override;
  std::vector<const CGUIDialog*> KeptFeatureDialogs() override;

 private:
  NullFeatureWindowPort rest_;
};

}  // namespace vaelmoor
