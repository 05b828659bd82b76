#pragma once

#include <cstdint>

namespace vaelmoor {

// What skill use, the hit pass and the progress board ask of the mini-games and events: the
// gamble window, the seance card album and the board game. Main thread.
// Implemented by: features/
class EventGamesPort {
 public:
  virtual ~EventGamesPort() = default;
  virtual bool GambleOpen() = 0;
  // SeanceCardAlbum::GetEquippedCard: the card id of equip slot 0 or 1, -1 when empty.
  virtual int32_t EquippedCard(int32_t slot) = 0;
  // SeanceCardAlbum::GetEquippedCardExtra: the third value of that slot.
  virtual int32_t EquippedCardExtra(int32_t slot) = 0;
  // The battle map's state byte (3 holds the local player's side back from player hits).
  virtual int32_t BattleMapState() = 0;
  // IsBattleMapFriendlyHit: the battle map's team rule refuses a hit of an attacker of
  // `attackerSide` on a victim with these battle bytes; false off the battle map.
  virtual bool IsBattleMapFriendlyHit(uint8_t attackerSide, uint8_t victimByteA,
                                      uint8_t victimByteB) = 0;
  // The fate war runs and the current map is theme 10 or 15, stage 21 to 28.
  virtual bool IsFateWarActiveHere() = 0;
  // IsWhisperOfMonsterMap: the map (theme, stage) is one of the monster-whisper event's maps.
  virtual bool IsWhisperOfMonsterMap(int32_t theme, int32_t stage) = 0;
  // GetBoardPiecePos: the board piece's offset for the current square into (x, y); left as
  // they are when there is none.
  virtual void GetBoardPiecePos(int32_t* x, int32_t* y) = 0;
};

// Without the events: the gamble window is closed, no card is equipped, no battle rule, no
// board piece.
class NullEventGamesPort final : public EventGamesPort {
 public:
  bool GambleOpen() override { return false; }
  int32_t EquippedCard(int32_t) override { return -1; }
  int32_t EquippedCardExtra(int32_t) override { return 0; }
  int32_t BattleMapState() override { return 0; }
  bool IsBattleMapFriendlyHit(uint8_t, uint8_t, uint8_t) override { return false; }
  bool IsFateWarActiveHere() override { return false; }
  bool IsWhisperOfMonsterMap(int32_t, int32_t) override { return false; }
  void GetBoardPiecePos(int32_t*, int32_t*) override {}
};

// Not owned; null restores the null port.
void SetEventGamesPort(EventGamesPort* port);
EventGamesPort& GetEventGamesPort();

}  // namespace vaelmoor
