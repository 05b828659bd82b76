#pragma once

#include "skills/event_games_port.h"

namespace vaelmoor {

// What skill use and the menus ask of the mini-games: only the gamble window is built.
class EventGamesAdapter final : public EventGamesPort {
 public:
  // The wheel's window is shown.
  bool GambleOpen() override;
  // The seance card album's equipped cards.
  int32_t EquippedCard(int32_t slot) override;
  int32_t EquippedCardExtra(int32_t slot) override;
  // Waits for: the battle map.
  int32_t BattleMapState() override { return 0; }
  // Waits for: the battle map.
  bool IsBattleMapFriendlyHit(uint8_t, uint8_t, uint8_t) override { return false; }
  // Waits for: the fate war status.
  bool IsFateWarActiveHere() override { return false; }
  // Waits for: the whisper-of-monster event.
  bool IsWhisperOfMonsterMap(int32_t, int32_t) override { return false; }
  // Waits for: the event that fills the progress board.
  void GetBoardPiecePos(int32_t*, int32_t*) override {}
};

}  // namespace vaelmoor
