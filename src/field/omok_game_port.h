#pragma once

#include <cstdint>

namespace vaelmoor {

class jSprite;

// The omok window's record as its board, timer and figure controls draw it: the frames left of
// the current move (40 a second), the running byte, the two-digit figure, the last move's cell
// (-1 none) and the window's sprites, each null until loaded. Owned by the game.
struct OmokWindowState {
  uint32_t moveTimer = 0;
  uint8_t running = 0;
  // 1 start, 2 playing, 3 over (OmokGamePort::SetTimerMode).
  int32_t timerMode = 0;
  int32_t figure = 0;
  int32_t lastMoveColumn = -1;
  int32_t lastMoveRow = -1;
  int32_t lastMoveWord = 0;
  jSprite* timerFrameSprite = nullptr;   // "f_number1.spr"
  jSprite* digitSprite = nullptr;        // "omok_number.spr"
  jSprite* figureDigitSprite = nullptr;  // "winner_point.spr"
  jSprite* orderSprite = nullptr;        // "omok_order.spr"
  jSprite* stones2 = nullptr;            // "omok_stone_keburi.spr"
  jSprite* stones1 = nullptr;            // "omok_stone_neko.spr"
  jSprite* turnMarks2 = nullptr;         // "omok_keburi.spr"
  jSprite* turnMarks1 = nullptr;         // "omok_neko.spr"
};

// The omok game (OmokGame with its record) as the omok buttons and replies ask it: the record's
// phase, its game id (the opponent's character id, -1 none; read through the stage's event
// port), its resign flag and reset, the pending inviter, and the board's clear, stone kinds and
// turn timer, and the end of the game when the partner leaves the map. Main thread.
// Implemented by: features/
class OmokGamePort {
 public:
  virtual ~OmokGamePort() = default;
  // 2 while playing.
  virtual int32_t Phase() = 0;
  virtual void SetGameId(int32_t id) = 0;
  virtual void SetResignFlag() = 0;
  // The phase and ids to -1, the other words to 0, and OmokGame::Clear.
  virtual void ResetRecord() = 0;
  // BoardGameInviterId, -1 none.
  virtual void ClearInviter() = 0;
  virtual bool BoardExists() = 0;
  // OmokGame::Clear, both players' stone kinds, OmokGame::ResetTimer.
  virtual void ClearBoard() = 0;
  virtual void SetStoneKinds() = 0;
  virtual void ResetTimer() = 0;
  // The window's record; null while the game has none.
  virtual OmokWindowState* WindowState() = 0;
  // The colour whose stone may be placed (1 or 2; 0 without a board), the colour with five in a
  // row (0 while nobody has), whether the board is full, and a cell's stone (0 empty, 1 or 2).
  virtual int32_t GetActiveColour() = 0;
  virtual int32_t GetWinner() = 0;
  virtual bool IsBoardFull() = 0;
  virtual int32_t GetCell(int32_t column, int32_t row) = 0;
  // 1: against the placement rule, taken back; 3: the cell is occupied; else placed.
  virtual int32_t PlaceStone(int32_t column, int32_t row) = 0;
  virtual void SetTimerMode(int32_t mode) = 0;
  // The relay's partner left the map: the own player's game state, the omok window and its
  // list, and the game itself are reset.
  virtual void EndWithPartnerGone() = 0;
};

// No omok game yet: no board, no window record and phase 0; the resets do nothing.
class NullOmokGamePort final : public OmokGamePort {
 public:
  int32_t Phase() override { return 0; }
  void SetGameId(int32_t) override {}
  void SetResignFlag() override {}
  void ResetRecord() override {}
  void ClearInviter() override {}
  bool BoardExists() override { return false; }
  void ClearBoard() override {}
  void SetStoneKinds() override {}
  void ResetTimer() override {}
  OmokWindowState* WindowState() override { return nullptr; }
  int32_t GetActiveColour() override { return 0; }
  int32_t GetWinner() override { return 0; }
  bool IsBoardFull() override { return false; }
  int32_t GetCell(int32_t, int32_t) override { return 0; }
  int32_t PlaceStone(int32_t, int32_t) override { return 3; }
  void SetTimerMode(int32_t) override {}
  void EndWithPartnerGone() override {}
};

// Not owned; null restores the null port. Main thread.
void SetOmokGamePort(OmokGamePort* port);
OmokGamePort& GetOmokGamePort();

}  // namespace vaelmoor
