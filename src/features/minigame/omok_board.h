#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The position of a five-in-a-row game on its 19 x 19 board.
struct OmokBoardState {
  static constexpr int32_t kSize = 19;
  static constexpr int32_t kCells = kSize * kSize;

  // 1 or 2; 0 only before the first clear. Side 1 moves first.
  uint32_t sideToMove = 0;
  uint8_t active = 0;
  // Once set, no further stone is accepted.
  uint8_t finished = 0;
  uint32_t winner = 0;
  // Row-major, (x, y) at y * 19 + x: 0 empty, 1 or 2 a stone of that side.
  std::array<uint32_t, kCells> cells{};
};

// The board with its per-side rules: placing stones in turn, the double-three refusal and the
// win tests (five, overline). No timers or drawing; OmokGame owns one while a game runs.
class OmokBoard {
 public:
  // PlaceStone's answers.
  static constexpr int32_t kPlaced = 0;
  static constexpr int32_t kDoubleThree = 1;
  static constexpr int32_t kOccupied = 3;
  static constexpr int32_t kRefused = 4;
  // GetCell's answer for an inactive board or a cell off the board.
  static constexpr uint32_t kOffBoard = 3;

  // The rule bytes to 0, the position emptied, then active with side 1 to move.
  void ClearBoard();
  void SetSide2Rules(uint8_t mayDoubleThree, uint8_t overlineWins);
  void SetSide1Rules(uint8_t mayDoubleThree, uint8_t overlineWins);
  int32_t PlaceStone(uint32_t x, uint32_t y);
  uint32_t GetCell(uint32_t x, uint32_t y) const;
  uint32_t GetSideToMove() const { return state_.sideToMove; }
  uint32_t GetWinner() const { return state_.active != 0 ? state_.winner : 0; }
  bool IsBoardFull() const;
  void PassTurn();

  const OmokBoardState& State() const { return state_; }

 private:
  // GetCell with signed coordinates: a step off the board reads kOffBoard.
  uint32_t CellAt(int32_t x, int32_t y) const;
  bool MakesFive(int32_t x, int32_t y, uint32_t side) const;
  bool MakesOverline(int32_t x, int32_t y, uint32_t side) const;
  bool MakesDoubleThree(int32_t x, int32_t y, uint32_t side) const;
  bool LineHoldsOpenThree(int32_t x, int32_t y, int32_t dx, int32_t dy, uint32_t side) const;

  // In this order: side 2 wins with an overline, side 2 may make a double three, side 1 wins
  // with an overline, side 1 may make a double three.
  uint8_t side2Overline_ = 0;
  uint8_t side2DoubleThree_ = 0;
  uint8_t side1Overline_ = 0;
  uint8_t side1DoubleThree_ = 0;
  OmokBoardState state_;
};

}  // namespace vaelmoor
