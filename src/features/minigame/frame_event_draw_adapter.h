#pragma once

#include "stage/frame_event_draw_port.h"

namespace vaelmoor {

// The stage frame's draws of the mini-games: the omok game's background and overlay around its
// board window, the OX quiz, the QWKeeper game and the faction war. The boss raids and the wedding
// have no feature yet.
class FrameEventDrawAdapter final : public FrameEventDrawPort {
 public:
  bool IsOmokOpen() override;
  void DrawOmokBoard() override;
  void DrawOmokStones() override;
  void DrawRuntimeQuest() override;
  void DrawCoupleSystem() override;
  void DrawOxQuiz() override;
  void DrawQWKeeperGame() override;
  void DrawYutGame() override;
  void DrawFateWarOverlay() override;
  void DrawFateWarDirection() override;
  // Waits for: the boss raids.
  void DrawBossRaidNotice() override {}
  // Waits for: the boss raids.
  int32_t BossRaidState() override { return 0; }
  // Waits for: the boss raids.
  void DrawBossRaidGauge(int32_t, int32_t) override {}
  // Waits for: the boss raids.
  void DrawBossRaidTimer(int32_t, int32_t) override {}
  // Waits for: the boss raids.
  void DrawBossRaidStoneGauges() override {}
  // Waits for: the boss gauge.
  void DrawBossRaidEffect(int32_t, int32_t) override {}
  // Waits for: the wedding system.
  jObject_Player* WeddingPartner(int32_t) override { return nullptr; }
  // Waits for: the wedding system.
  jObject* WeddingRing(int32_t) override { return nullptr; }
};

}  // namespace vaelmoor
