/*
 * Holds the rules of the five-in-a-row board. PlaceStone puts the stone down first and then tests
 * the four lines through it, so the helpers see the position as it would be after the move; a
 * refused double three is taken back. The helpers read cells through CellAt, whose off-board
 * answer equals neither an empty cell nor a side, which makes the board's edge end a run and block
 * a three. ClearBoard must come before play, and the rule setters after it, since it zeroes the
 * rule bytes.
 */
#include "features/minigame/omok_board.h"

#include <algorithm>
#include <vector>

namespace vaelmoor {
namespace {

constexpr int32_t kSize = OmokBoardState::kSize;
// The four lines through a cell: vertical, horizontal, diagonal, anti-diagonal.
constexpr int32_t kLines[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

bool OnBoard(int32_t x, int32_t y) {
  return x >= 0 && x < kSize && y >= 0 && y < kSize;
}

// The window of a line test: from up to `back` steps behind (x, y), stepping back only while the
// next cell is on the board, to the cell before `ahead` steps forward or the board's edge.
struct LineWindow {
  int32_t first = 0;  // steps from (x, y), <= 0
  int32_t last = 0;   // steps from (x, y), >= 0
};

// The backward limit is inclusive and the forward one exclusive: back 4 and ahead 4 give steps -4
// to 3 in mid-board. At x = 2 along (1, 0) the edge cuts the window to -2 to 3.
LineWindow WindowOf(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t back, int32_t ahead) {
  LineWindow w;
  while (w.first > -back && OnBoard(x + (w.first - 1) * dx, y + (w.first - 1) * dy)) --w.first;
  while (w.last + 1 < ahead && OnBoard(x + (w.last + 1) * dx, y + (w.last + 1) * dy)) ++w.last;
  return w;
}

}  // namespace

void OmokBoard::ClearBoard() {
  side2Overline_ = side2DoubleThree_ = side1Overline_ = side1DoubleThree_ = 0;
  state_ = OmokBoardState{};
  state_.active = 1;
  state_.sideToMove = 1;
}

void OmokBoard::SetSide2Rules(uint8_t mayDoubleThree, uint8_t overlineWins) {
  side2DoubleThree_ = mayDoubleThree;
  side2Overline_ = overlineWins;
}

void OmokBoard::SetSide1Rules(uint8_t mayDoubleThree, uint8_t overlineWins) {
  side1DoubleThree_ = mayDoubleThree;
  side1Overline_ = overlineWins;
}

uint32_t OmokBoard::GetCell(uint32_t x, uint32_t y) const {
  if (state_.active == 0 || x >= static_cast<uint32_t>(kSize) || y >= static_cast<uint32_t>(kSize))
    return kOffBoard;
  return state_.cells[y * kSize + x];
}

uint32_t OmokBoard::CellAt(int32_t x, int32_t y) const {
  if (!OnBoard(x, y)) return kOffBoard;
  return GetCell(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
}

bool OmokBoard::IsBoardFull() const {
  return std::none_of(state_.cells.begin(), state_.cells.end(), [](uint32_t c) { return c == 0; });
}

// A pass leaves the cells alone and is ignored once the game is finished, so the side to move then
// remains the one that made the last move.
void OmokBoard::PassTurn() {
  if (state_.active == 0 || state_.finished != 0) return;
  state_.sideToMove = state_.sideToMove == 2 ? 1 : 2;
}

int32_t OmokBoard::PlaceStone(uint32_t x, uint32_t y) {
  if (state_.active == 0 || state_.finished != 0 || x >= static_cast<uint32_t>(kSize) ||
      y >= static_cast<uint32_t>(kSize))
    return kRefused;
  uint32_t& cell = state_.cells[y * kSize + x];
  if (cell != 0) return kOccupied;
  const uint32_t side = state_.sideToMove;
  cell = side;
  // The rules belong to the side that is moving, so the same position can be legal for one side
  // and refused for the other.
  const bool may_double_three = (side == 2 ? side2DoubleThree_ : side1DoubleThree_) != 0;
  const bool overline_wins = (side == 2 ? side2Overline_ : side1Overline_) != 0;
  const auto cx = static_cast<int32_t>(x);
  const auto cy = static_cast<int32_t>(y);
  // Before the win tests: a five that is also a double three is refused for such a side.
  if (!may_double_three && MakesDoubleThree(cx, cy, side)) {
    // Taking the stone back and leaving sideToMove alone lets the same side try another cell.
    cell = 0;
    return kDoubleThree;
  }
  if ((overline_wins && MakesOverline(cx, cy, side)) || MakesFive(cx, cy, side)) {
    state_.winner = side;
    state_.finished = 1;
  }
  if (state_.finished == 0) state_.sideToMove = side == 2 ? 1 : 2;
  return kPlaced;
}

bool OmokBoard::MakesFive(int32_t x, int32_t y, uint32_t side) const {
  for (const auto& line : kLines) {
    int32_t run = 1;
    for (int32_t s = 1; CellAt(x - s * line[0], y - s * line[1]) == side; ++s) ++run;
    for (int32_t s = 1; CellAt(x + s * line[0], y + s * line[1]) == side; ++s) ++run;
    // Exactly five: a run of six gives 6 here and wins only through MakesOverline, when the side's
    // overline byte is set.
    if (run == 5) return true;
  }
  return false;
}

bool OmokBoard::MakesOverline(int32_t x, int32_t y, uint32_t side) const {
  for (const auto& line : kLines) {
    // Steps -6 to 5 cover each run of six that includes the new stone, from -5..0 to 0..5.
    const LineWindow w = WindowOf(x, y, line[0], line[1], 6, 6);
    int32_t count = 0;
    for (int32_t s = w.first; s <= w.last; ++s) {
      count = CellAt(x + s * line[0], y + s * line[1]) == side ? count + 1 : 0;
      if (count >= 6) return true;
    }
  }
  return false;
}

bool OmokBoard::MakesDoubleThree(int32_t x, int32_t y, uint32_t side) const {
  int32_t open = 0;
  for (const auto& line : kLines)
    if (LineHoldsOpenThree(x, y, line[0], line[1], side)) ++open;
  return open >= 2;
}

// Walks the window counting this side's stones and collecting the cells that must be empty: the
// one before the first stone, the one after the third, and the gaps met in between. With stones at
// steps -2, 0 and 1, it collects -3, -1, 2 and 2 again as the second gap, and the line counts if
// all are empty. Four stones leave count at 4, so they are no three.
bool OmokBoard::LineHoldsOpenThree(int32_t x, int32_t y, int32_t dx, int32_t dy,
                                   uint32_t side) const {
  struct Cell {
    int32_t x, y;
  };
  const LineWindow w = WindowOf(x, y, dx, dy, 4, 4);
  int32_t count = 0;
  int32_t gaps = 0;
  std::vector<Cell> checks;
  const auto holds = [&] {
    return std::all_of(checks.begin(), checks.end(),
                       [&](const Cell& c) { return CellAt(c.x, c.y) == 0; });
  };
  for (int32_t s = w.first; s <= w.last; ++s) {
    const Cell at{x + s * dx, y + s * dy};
    if (CellAt(at.x, at.y) == side) {
      ++count;
      if (count == 1) checks.push_back({at.x - dx, at.y - dy});
      if (count == 3) checks.push_back({at.x + dx, at.y + dy});
    } else if (count >= 1) {
      ++gaps;
      checks.push_back(at);
      // A second gap closes the group. Three stones decide the line at once; fewer are dropped,
      // and counting starts afresh at the next stone.
      if (gaps == 2) {
        if (count == 3) return holds();
        count = 0;
        gaps = 0;
        checks.clear();
      }
    }
  }
  return count == 3 && holds();
}

}  // namespace vaelmoor
