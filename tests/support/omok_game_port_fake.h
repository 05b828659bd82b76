/*
 * Scripts an omok game for tests: queries return fields, and most actions append a short text to
 * the one `calls` list, so order across different actions can be checked. No game rules run here:
 * placing a stone changes neither the cells nor the active colour, and the winner and full-board
 * answers are fields of their own.
 */
#pragma once

// Installed while it lives; an omok game with the phase and board the test sets, recording what
// the buttons and replies did in order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "field/omok_game_port.h"

namespace vaelmoor::test {

class OmokGamePortFake final : public OmokGamePort {
 public:
  OmokGamePortFake() { SetOmokGamePort(this); }
  ~OmokGamePortFake() override { SetOmokGamePort(nullptr); }
  OmokGamePortFake(const OmokGamePortFake&) = delete;
  OmokGamePortFake& operator=(const OmokGamePortFake&) = delete;

  int32_t Phase() override { return phase; }
  void SetGameId(int32_t id) override { calls.push_back("game id " + std::to_string(id)); }
  void SetResignFlag() override { calls.push_back("resign"); }
  void ResetRecord() override { calls.push_back("reset"); }
  void ClearInviter() override { calls.push_back("inviter"); }
  bool BoardExists() override { return board; }
  void ClearBoard() override { calls.push_back("clear"); }
  void SetStoneKinds() override { calls.push_back("stones"); }
  void ResetTimer() override { calls.push_back("timer"); }
  OmokWindowState* WindowState() override { return hasWindow ? &window : nullptr; }
  int32_t GetActiveColour() override { return activeColour; }
  int32_t GetWinner() override { return winner; }
  bool IsBoardFull() override { return full; }
  // Row by row on a 19 x 19 board: column 3, row 2 is cell 2 * 19 + 3 = 41. Both must be 0 to 18,
  // as nothing is checked here; column 19 of row 0 would read column 0 of row 1.
  int32_t GetCell(int32_t column, int32_t row) override { return cells[row * 19 + column]; }
  int32_t PlaceStone(int32_t column, int32_t row) override {
    calls.push_back("place " + std::to_string(column) + " " + std::to_string(row));
    return placeResult;
  }
  // Leaves no entry in `calls`, and writes the window record even while `hasWindow` is false and
  // WindowState gives null.
  void SetTimerMode(int32_t mode) override { window.timerMode = mode; }
  void EndWithPartnerGone() override { ++ended; }

  int32_t phase = 0;
  bool board = false;
  bool hasWindow = false;
  OmokWindowState window;
  int32_t activeColour = 0;
  int32_t winner = 0;
  bool full = false;
  int32_t placeResult = 0;
  // The games ended because the partner left.
  int32_t ended = 0;
  std::array<int32_t, 19 * 19> cells{};
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
