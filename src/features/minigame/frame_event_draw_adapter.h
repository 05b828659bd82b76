#pragma once

#include "stage/frame_event_draw_port.h"

namespace vaelmoor {

// The stage frame's draws of the mini-games: the omok game's background and overlay around its
// board window, the OX quiz, the QWKeeper game, the boss raids' HUD, the faction war, the
// wedding's end-of-ceremony banner and the monster-whisper event.
class FrameEventDrawAdapter final : public FrameEventDrawPort {
 public:
  bool IsOmokOpen() override;
  void DrawOmokBoard() override;
  void DrawOmokStones() override;
  void DrawRuntimeQuest() override;
  void DrawCoupleSystem() override;
  void DrawOxQuiz() override;
  void DrawDivination() override;
  void DrawWeddingSystem() override;
  void DrawTutorialGuide() override;
  void DrawBattleMatchCountdown() override;
  void DrawBattleMatchOverlay() override;
  void DrawWhisperOfMonsterEvent() override;
  void DrawQWKeeperGame() override;
  // The tree-boss raid's banner and result, its stage, gauge and the raid clock; the stone-boss
  // raid's gauges, banner and result; the field boss's gauge.
  void DrawBossRaidNotice() override;
  int32_t BossRaidState() override;
  int32_t BossRaidPhase() override;
  void DrawBossRaidGauge(int32_t x, int32_t y) override;
  void DrawBossRaidTimer(int32_t x, int32_t y) override;
  void DrawBossRaidStoneGauges() override;
  void DrawYutGame() override;
  void DrawFateWarOverlay() override;
  void DrawFateWarStageHook() override;
  void DrawFateWarDirection() override;
  void DrawSeanceAlbum() override;
  void DrawGambleSystem() override;
  // The wedding's display characters: 0 the groom, 1 the bride.
  jObject_Player* WeddingPartner(int32_t partner) override;
  // Waits for: the wedding's ring objects; the wedding names them but nothing makes them.
  jObject* WeddingRing(int32_t) override { return nullptr; }
};

}  // namespace vaelmoor
