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
  // The whisper-of-monster event's phase.
  int32_t BattleMapState() override;
  // Waits for: the battle map's team rule; nothing gives which battle bytes it refuses.
  // The event's hit rule (WhisperOfMonsterEvent::CanHit) on its battle map: the striking effect
  // belongs to a taking-part player of `attackerSide`, the victim's bytes are its event state
  // and side.
  bool IsBattleMapFriendlyHit(uint8_t attackerSide, uint8_t victimByteA,
                              uint8_t victimByteB) override;
  bool IsFateWarActiveHere() override;
  bool IsWhisperOfMonsterMap(int32_t theme, int32_t stage) override;
  // Waits for: the board event that owns the piece's squares; nothing gives it.
  void GetBoardPiecePos(int32_t*, int32_t*) override {}
};

}  // namespace vaelmoor
