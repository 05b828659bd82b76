/*
 * Animates the boards step by step, driven by each record's BoardState. The moving states 0, 2, 4,
 * 7 and 9 are a swap, a swap back, a change, a deletion and a fall, and each is followed by its
 * waiting state, one number higher. When a movement ends on the record that is not `mine`, a
 * confirmation goes out if the other record's flag is still unset. The waiting step of the `mine`
 * record sends its message once the other record's flag is set, then clears it. The rest prepares
 * deletions and falls and runs the suction effect.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "device/sound_front_ends.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/qwkeeper/qwkeeper_windows.h"

namespace vaelmoor {
namespace {

// The width of a cell in the same units as the offsets and fall distances.
constexpr int32_t kKeeperCell2P = 31;
constexpr int32_t kKeeperCell1P = 41;

void KeeperPlayMove() {
  PlaySound2D(515, "sound/QWKeeper/B_Move.wav", 0, 0);
}

int32_t StepCell(int32_t x, int32_t y) {
  // The board has 16 rows: y counts the visible ones from row 8 on, and new units wait in the
  // eight rows above.
  return (y + 8) * 8 + x;
}

bool KeeperCellsSet(const QWKeeperPlayerRecord& p) {
  return p.X1 != -1 && p.Y1 != -1 && p.X2 != -1 && p.Y2 != -1;
}

bool KeeperOnBoard(int32_t x, int32_t y) {
  return x >= 0 && x < 8 && y >= 0 && y < 8;
}

// The swap's movement towards the neighbour: true when it has arrived.
bool KeeperMoveSwap(QWKeeperPlayerRecord& p) {
  // Both offsets are 0 only before the first step, so the sound plays once per move.
  if (p.OffsetX == 0 && p.OffsetY == 0) KeeperPlayMove();
  const int32_t dx = p.X1 - p.X2;
  const int32_t dy = p.Y1 - p.Y2;
  if (dx == -1 && dy == 0) {
    // Steps of 3 are capped at 31: ten steps reach 30 and the eleventh arrives.
    p.OffsetX = std::min(p.OffsetX + 3, kKeeperCell2P);
  } else if (dx == 1 && dy == 0) {
    p.OffsetX = std::max(p.OffsetX - 3, -kKeeperCell2P);
  } else if (dx == 0) {
    if (dy == -1) p.OffsetY = std::min(p.OffsetY + 3, kKeeperCell2P);
    if (dy == 1) p.OffsetY = std::max(p.OffsetY - 3, -kKeeperCell2P);
  }
  // Only one axis moves in a swap, so either offset reaching 31 or -31 means arrival.
  return !(p.OffsetX > -kKeeperCell2P && p.OffsetX < kKeeperCell2P && p.OffsetY > -kKeeperCell2P &&
           p.OffsetY < kKeeperCell2P);
}

// Both units into the cells they move to; a cell outside the board is not written.
void KeeperPlaceUnits(const QWKeeperPlayerRecord& p, uint8_t* board) {
  // The units cross over: UnitA started in the first cell and lands in the second.
  if (KeeperOnBoard(p.X2, p.Y2)) board[StepCell(p.X2, p.Y2)] = static_cast<uint8_t>(p.UnitA);
  if (KeeperOnBoard(p.X1, p.Y1)) board[StepCell(p.X1, p.Y1)] = static_cast<uint8_t>(p.UnitB);
}

// One axis of the change: towards -d x 31 by 4 a frame; true once it is reached or passed.
bool KeeperChangeAxis(int32_t& offset, int32_t d) {
  // From X1 = 1 to X2 = 4, d is -3 and the target 93. Steps of 4 pass it at 96 after 24 frames,
  // which does no harm because StepChange then sets the offsets to 0.
  const int32_t target = -d * kKeeperCell2P;
  if (d < 0 && offset < target) offset += 4;
  if (d > 0 && offset > target) offset -= 4;
  if (d < 0) return offset >= target;
  if (d > 0) return offset <= target;
  // An axis without distance is done at once and does not hold up the other one.
  return true;
}

}  // namespace

void QWKeeperGame::StepBoard(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                             uint8_t* board, QWKeeperFall* fall, bool mine) {
  switch (player.BoardState) {
    case 0:
      return StepSwap(player, other, board, mine);
    case 1:
      return StepWaitSwap(player, other, mine);
    case 2:
      return StepSwapBack(player, other, board, mine);
    case 3:
      return StepWaitSwapBack(player, other, mine);
    case 4:
      return StepChange(player, other, board, mine);
    case 5:
      return StepWaitChange(player, other, mine);
    case 7:
      return StepDelete(player, other, mine);
    case 8:
      return StepWaitDelete(player, other, mine);
    case 9:
      return StepFall(player, other, board, fall, mine);
    case 10:
      return StepWaitFall(player, other, mine);
    // Idle boards (-1) and unlisted numbers stay as they are until something else sets the state.
    default:
      return;
  }
}

void QWKeeperGame::StepSwap(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                            uint8_t* board, bool mine) {
  // The order matters: with an unset move, KeeperMoveSwap must not run, as it would play its sound
  // and use -1 as a coordinate.
  if (!KeeperCellsSet(player) || !KeeperMoveSwap(player)) return;
  player.OffsetX = player.OffsetY = 0;
  player.BoardState = 1;
  KeeperPlaceUnits(player, board);
  // The cells are exchanged only after the units are placed. X1, Y1 is then where UnitA now
  // stands, so StepSwapBack can run the same movement and placement to bring both units home.
  std::swap(player.X1, player.X2);
  std::swap(player.Y1, player.Y2);
  // The confirmation code depends on the side being played: 2 on side A, 7 on side B.
  if (!mine && other._bWait == 0) SendConfirm(static_cast<uint8_t>(_isSideA != 0 ? 2 : 7));
}

void QWKeeperGame::StepWaitSwap(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                                bool mine) {
  if (!mine || other._bWait == 0) return;
  // StepSwap exchanged the cells, so X2, Y2 is the original first cell; this order sends the move
  // as it was made.
  SendMove(static_cast<uint8_t>(player.X2), static_cast<uint8_t>(player.X1),
           static_cast<uint8_t>(player.Y2), static_cast<uint8_t>(player.Y1));
  // The state stays 1 until a result arrives, so clearing the flag keeps the message from being
  // sent again on the next frame.
  other._bWait = 0;
}

void QWKeeperGame::StepSwapBack(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                                uint8_t* board, bool mine) {
  if (!KeeperCellsSet(player) || !KeeperMoveSwap(player)) return;
  player.OffsetX = player.OffsetY = 0;
  player.BoardState = 3;
  KeeperPlaceUnits(player, board);
  // The move is cleared only now, since KeeperPlaceUnits above still needs its cells; this also
  // keeps a later result from finding an old move.
  player.ClearMove();
  if (!mine && other._bChangeCancelOK == 0)
    SendConfirm(static_cast<uint8_t>(_isSideA != 0 ? 6 : 11));
}

void QWKeeperGame::StepWaitSwapBack(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                                    bool mine) {
  (void)player;
  if (!mine || other._bChangeCancelOK == 0) return;
  SendRelay(static_cast<uint8_t>(_isSideA != 0 ? 4 : 16));
  // Nothing here leaves state 3, so the cleared flag is what limits the relay to one.
  other._bChangeCancelOK = 0;
}

void QWKeeperGame::StepChange(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                              uint8_t* board, bool mine) {
  if (!KeeperCellsSet(player)) return;
  if (player.OffsetX == 0 && player.OffsetY == 0) KeeperPlayMove();
  // Both axes are stepped into variables before the test, so a finished horizontal movement does
  // not keep the vertical one from advancing in the same frame.
  const bool x = KeeperChangeAxis(player.OffsetX, player.X1 - player.X2);
  const bool y = KeeperChangeAxis(player.OffsetY, player.Y1 - player.Y2);
  if (!x || !y) return;
  player.OffsetX = player.OffsetY = 0;
  player.BoardState = 5;
  KeeperPlaceUnits(player, board);
  // The cooldown of trick cell 0 starts only on the own side, once the exchange has landed.
  if (mine) StartTrickCooldown(0);
  if (!mine && other._bChangeOK == 0) SendConfirm(static_cast<uint8_t>(_isSideA != 0 ? 5 : 10));
}

void QWKeeperGame::StepWaitChange(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                                  bool mine) {
  if (!mine || other._bChangeOK == 0) return;
  // Unlike after a swap, the cells were not exchanged, so the first cell goes out as X1, Y1.
  SendTrickMessage(1, static_cast<uint8_t>(player.X1), static_cast<uint8_t>(player.X2),
                   static_cast<uint8_t>(player.Y1), static_cast<uint8_t>(player.Y2));
  other._bChangeOK = 0;
}

void QWKeeperGame::StepDelete(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                              bool mine) {
  // The falls set the timer to 20, so the sound plays on the first frame of a deletion and not
  // again.
  if (player.DeleteTimer == 20) PlaySound2D(516, "sound/QWKeeper/B_Del.wav", 0, 0);
  // The timer counts 20 frames down to 0, and the next call changes the state. The decrement below
  // then leaves it at -1 until a new fall sets it again.
  if (player.DeleteTimer < 1) {
    player.BoardState = 8;
    if (!mine && other._bDieOK == 0) SendConfirm(static_cast<uint8_t>(_isSideA != 0 ? 3 : 8));
  }
  --player.DeleteTimer;
}

void QWKeeperGame::StepWaitDelete(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                                  bool mine) {
  (void)player;
  if (!mine || other._bDieOK == 0) return;
  SendRelay(static_cast<uint8_t>(_isSideA != 0 ? 7 : 19));
  // As in the other waiting steps, the state stays 8 here and the cleared flag prevents a second
  // send.
  other._bDieOK = 0;
}

void QWKeeperGame::StepFall(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                            uint8_t* board, QWKeeperFall* fall, bool mine) {
  // Rows go from the bottom up, so a lower unit has left its cell before a unit above lands there
  // in the same frame.
  for (int32_t row = 15; row >= 0; --row) {
    for (int32_t c = 0; c < 8; ++c) {
      QWKeeperFall& f = fall[row * 8 + c];
      if (f.Remaining <= 0) continue;
      f.Remaining -= 4;
      if (f.Remaining >= 1) continue;
      // The fall is turned back into rows: a distance of 62 from row 9 lands in row 11, after 16
      // frames at 4 a frame.
      const int32_t to = row + f.Distance / kKeeperCell2P;
      if (to >= 0 && to < 16) board[to * 8 + c] = board[row * 8 + c];
      f.Distance = f.Remaining = 0;
      // The old cell is emptied after the copy, and not when the unit stays in its row, which
      // would erase it.
      if (to != row) board[row * 8 + c] = kEmpty;
    }
  }
  // Only the first kVisible records are asked. The new units start there and fall at least as far
  // as the units below them in their column, so they land last.
  for (int32_t i = 0; i < kVisible; ++i)
    if (fall[i].Remaining != 0) return;
  player.OffsetY = 0;
  player.BoardState = 10;
  if (!mine && other._bDownOK == 0) SendConfirm(static_cast<uint8_t>(_isSideA != 0 ? 4 : 9));
}

void QWKeeperGame::StepWaitFall(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other,
                                bool mine) {
  (void)player;
  if (!mine || other._bDownOK == 0) return;
  SendMove(0, 0, 0, 0);
  // This runs once per fall, as the flag has to be set again before another send.
  other._bDownOK = 0;
}

void QWKeeperGame::DeleteMarkedA(const uint8_t* mask) {
  // The removed units are kept in DeletedA at the same index, and the other entries become empty.
  // Only a mask byte of exactly 1 deletes.
  for (int32_t i = 0; i < kVisible; ++i) {
    DeletedA[i] = kEmpty;
    if (mask[i] != 1) continue;
    DeletedA[i] = BoardA[kVisible + i];
    BoardA[kVisible + i] = kEmpty;
  }
  // Old falls must be gone before ApplyFallA or ApplyFall1P, which write a record only for the
  // units that move.
  std::fill(std::begin(FallA), std::end(FallA), QWKeeperFall{});
}

void QWKeeperGame::DeleteMarkedB(const uint8_t* mask) {
  // The same steps as DeleteMarkedA, on side B's board, deleted units and falls.
  for (int32_t i = 0; i < kVisible; ++i) {
    DeletedB[i] = kEmpty;
    if (mask[i] != 1) continue;
    DeletedB[i] = BoardB[kVisible + i];
    BoardB[kVisible + i] = kEmpty;
  }
  std::fill(std::begin(FallB), std::end(FallB), QWKeeperFall{});
}

// Refills column `c` above the visible rows and works out how far each unit has to fall. The
// marked cells must already be empty. Nothing moves here: the units stay in their old rows until
// StepFall drops them.
void QWKeeperGame::ApplyFall(uint8_t* board, QWKeeperFall* fall, int32_t c, const uint8_t* newCells,
                             int32_t cell) {
  if (c < 0 || c >= 8) return;
  // The units that stay in the column match the final column from its bottom up; the rest of
  // the final column are the new units.
  int32_t k = 7;
  // Each kept unit that matches moves k up by one. With six units left in the column, k ends at 1
  // and newCells rows 0 and 1 are the new units; with none missing it ends at -1 and nothing is
  // added.
  for (int32_t row = 15; row >= 8 && k >= 0; --row) {
    const uint8_t v = board[row * 8 + c];
    if (v != kEmpty && newCells[k * 8 + c] == v) --k;
  }
  // The new units are stacked from row 7 upwards in their final order: for k = 1, row 7 gets new
  // row 1 and row 6 gets new row 0.
  for (int32_t i = 0; i <= k; ++i) board[(7 - i) * 8 + c] = newCells[(k - i) * 8 + c];
  uint8_t kept[kCells];
  // The search below empties cells on the board as it hands units out, so the real contents are
  // kept aside and put back at the end.
  std::memcpy(kept, board, sizeof kept);
  for (int32_t r = 15; r >= 8; --r) {
    if (board[r * 8 + c] != kEmpty) continue;
    // The nearest unit above fills the gap. A gap in row 12 with a unit in row 10 gives a fall of
    // 2 * 31 = 62 on a 2P board.
    for (int32_t s = r - 1; s >= 0; --s) {
      if (board[s * 8 + c] == kEmpty) continue;
      fall[s * 8 + c].Distance = fall[s * 8 + c].Remaining = (r - s) * cell;
      // Taking the unit away keeps it from being given to a second gap, and opens its own cell as
      // a gap for the rows above.
      board[s * 8 + c] = kEmpty;
      break;
    }
  }
  std::memcpy(board, kept, sizeof kept);
}

void QWKeeperGame::ApplyFallA(int32_t column, const uint8_t* newCells) {
  // The falls lie at the unit's starting cell in FallA, which is where StepFall looks for them.
  ApplyFall(BoardA, FallA, column, newCells, kKeeperCell2P);
  // The timer restarts with each column, so after all eight it stands at 20 and StepDelete runs
  // its full length.
  Players[0].DeleteTimer = 20;
}

void QWKeeperGame::ApplyFallB(int32_t column, const uint8_t* newCells) {
  ApplyFall(BoardB, FallB, column, newCells, kKeeperCell2P);
  Players[1].DeleteTimer = 20;
}

void QWKeeperGame::ApplyFall1P(int32_t column, const uint8_t* newCells) {
  // This call is needed for the new units it places above the column; the falls it writes are
  // discarded below.
  ApplyFall(BoardA, FallA, column, newCells, kKeeperCell1P);
  // The whole board's falls again from the refilled columns, at the 1P cell size.
  std::fill(std::begin(FallA), std::end(FallA), QWKeeperFall{});
  uint8_t kept[kCells];
  std::memcpy(kept, BoardA, sizeof kept);
  // All eight columns are worked out on each call, so the falls are complete only after the last
  // column has been refilled.
  for (int32_t c = 0; c < 8; ++c) {
    for (int32_t r = 15; r >= 8; --r) {
      if (BoardA[r * 8 + c] != kEmpty) continue;
      for (int32_t s = r - 1; s >= 0; --s) {
        if (BoardA[s * 8 + c] == kEmpty) continue;
        FallA[s * 8 + c].Distance = FallA[s * 8 + c].Remaining = (r - s) * kKeeperCell1P;
        BoardA[s * 8 + c] = kEmpty;
        break;
      }
    }
  }
  // The board gets its units back in their old rows, since the search took them out only to count.
  std::memcpy(BoardA, kept, sizeof kept);
  Players[0].DeleteTimer = 20;
}

void QWKeeperGame::StartSuction(QWKeeperPlayerRecord& player, int32_t code) {
  if (code < 200 || code > 203) return;
  // Codes 200 and 201 belong to the one-player window, 202 to board A and 203 to board B of the
  // two-player window.
  const CGUIDialog& window = code <= 201 ? OnePlayerWindow : TwoPlayerWindow;
  const uint32_t board = code <= 201   ? kKeeperOnePlayerBoard
                         : code == 202 ? kKeeperBoardA
                                       : kKeeperBoardB;
  // If no souls were launched, there is no sound and the timer is left alone.
  if (!LaunchCornerSouls(window, board)) return;
  PlaySound2D(16, "sound/Cha_Effect/Cha_dssuction.wav", 0, 0);
  player.SuctionTimer = 80;
}

void QWKeeperGame::StepSuction(QWKeeperPlayerRecord& player, bool mine, bool isRecordA) {
  if (player.SuctionTimer <= 0) return;
  --player.SuctionTimer;
  // The timer drops by 1 a call from 80, so it passes 40 once: the flying soul starts halfway
  // through the effect.
  if (player.SuctionTimer == 40) {
    LaunchFlyingSoul(TwoPlayerWindow, isRecordA ? kKeeperBoardA : kKeeperBoardB,
                     isRecordA ? kKeeperSoulCounterA : kKeeperSoulCounterB);
    for (int32_t i = 0; i < 3; ++i) PlaySound2D(16, "sound/Cha_Effect/Cha_dssuction.wav", 0, 0);
  }
  // The text and the bursts come on the last step and only for the `mine` record; at 0 the check
  // at the top ends the effect.
  if (player.SuctionTimer == 0 && mine) {
    SoulText(true);
    // Both sides' bursts go to the own side's soul counter.
    SoulBursts(TwoPlayerWindow, _isSideA != 0 ? kKeeperSoulCounterA : kKeeperSoulCounterB);
  }
}

}  // namespace vaelmoor
