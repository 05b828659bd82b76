#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Player;

// What the stage frame draws of the mini-games and events: the omok board, the boss-raid HUD,
// the wedding's partners and rings for the wedding shout and the OX quiz. Main thread, inside
// the stage draw.
// Implemented by: features/
class FrameEventDrawPort {
 public:
  virtual ~FrameEventDrawPort() = default;
  // The omok board is open (the frame then draws only the board and the tail).
  virtual bool IsOmokOpen() = 0;
  virtual void DrawOmokBoard() = 0;
  virtual void DrawOmokStones() = 0;
  // The QWKeeper game over the stage (its background, windows and animations), while it exists.
  virtual void DrawQWKeeperGame() = 0;
  // The yut game: its backdrop, board dialog, gauge, markers, horse, sticks and result.
  virtual void DrawYutGame() = 0;
  // The boss raids' notice, gauge, timer and stone gauges, the tree-boss raid's state (1 to 3
  // while it runs, 4: the gauge and timer are not drawn; the music and the tint read it too)
  // and the stone-boss raid's phase, its count of broken small gauges (the tint reads it).
  virtual void DrawBossRaidNotice() = 0;
  virtual int32_t BossRaidState() = 0;
  virtual int32_t BossRaidPhase() = 0;
  virtual void DrawBossRaidGauge(int32_t x, int32_t y) = 0;
  virtual void DrawBossRaidTimer(int32_t x, int32_t y) = 0;
  virtual void DrawBossRaidStoneGauges() = 0;
  // The wedding's two partners (their player objects) and their rings; null when absent. The
  // frame places them where it draws them.
  virtual jObject_Player* WeddingPartner(int32_t partner) = 0;
  virtual jObject* WeddingRing(int32_t partner) = 0;
  // The timed quest's remaining time while it counts; any other state resets it.
  virtual void DrawRuntimeQuest() = 0;
  // The couple celebration's particles and banner.
  virtual void DrawCoupleSystem() = 0;
  // The OX quiz's banner, actors and result over the stage, on its map.
  virtual void DrawOxQuiz() = 0;
  // The divination's cards and result panel, while it runs.
  virtual void DrawDivination() = 0;
  // The wedding's end-of-ceremony banner and its gift list's page buttons.
  virtual void DrawWeddingSystem() = 0;
  // The special stages' head marker, over the world, while the guide exists.
  virtual void DrawTutorialGuide() = 0;
  // The battle match's countdown while it runs, and its announcement, pass, result and notice
  // pictures (after the tooltips).
  virtual void DrawBattleMatchCountdown() = 0;
  virtual void DrawBattleMatchOverlay() = 0;
  // The monster-whisper event's icon, animations, boards and banner, over the stage's windows.
  virtual void DrawWhisperOfMonsterEvent() = 0;
  // The faction war's board or entry icon, zone digits and banner, with the HUD, under the
  // frame's tail.
  virtual void DrawFateWarOverlay() = 0;
  // The faction war's per-frame hook (its entry notice), with the frame's tail boards.
  virtual void DrawFateWarStageHook() = 0;
  // The faction war's opening direction, over the frame's tail.
  virtual void DrawFateWarDirection() = 0;
  // The seance card album's windows and the card tooltip, between the cash shop and the key
  // configuration window.
  virtual void DrawSeanceAlbum() = 0;
  // The gamble wheel's ring, piece and prize; after its report it restarts or closes its window.
  virtual void DrawGambleSystem() = 0;
};

// No events yet: the omok board is closed and nothing is drawn.
class NullFrameEventDrawPort final : public FrameEventDrawPort {
 public:
  bool IsOmokOpen() override { return false; }
  void DrawOmokBoard() override {}
  void DrawOmokStones() override {}
  void DrawQWKeeperGame() override {}
  void DrawYutGame() override {}
  void DrawBossRaidNotice() override {}
  int32_t BossRaidState() override { return 0; }
  int32_t BossRaidPhase() override { return 0; }
  void DrawBossRaidGauge(int32_t, int32_t) override {}
  void DrawBossRaidTimer(int32_t, int32_t) override {}
  void DrawBossRaidStoneGauges() override {}
  jObject_Player* WeddingPartner(int32_t) override { return nullptr; }
  jObject* WeddingRing(int32_t) override { return nullptr; }
  void DrawRuntimeQuest() override {}
  void DrawCoupleSystem() override {}
  void DrawOxQuiz() override {}
  void DrawDivination() override {}
  void DrawWeddingSystem() override {}
  void DrawTutorialGuide() override {}
  void DrawBattleMatchCountdown() override {}
  void DrawBattleMatchOverlay() override {}
  void DrawWhisperOfMonsterEvent() override {}
  void DrawFateWarOverlay() override {}
  void DrawFateWarStageHook() override {}
  void DrawFateWarDirection() override {}
  void DrawSeanceAlbum() override {}
  void DrawGambleSystem() override {}
};

// Not owned; null restores the null port.
void SetFrameEventDrawPort(FrameEventDrawPort* port);
FrameEventDrawPort& GetFrameEventDrawPort();

}  // namespace vaelmoor
