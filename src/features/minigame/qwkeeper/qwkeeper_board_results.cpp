/*
 * Applies a board result record to the game: the values, the board cells and the next BoardState.
 * OnBoardResult checks the size and then takes the 1P or the 2P path. On both, the first result
 * fills the board, a deletion starts the delete animation with its falls, and the result after a
 * deletion sets the final cells. Any other result settles a pending change or sends the moved
 * units back. The states set here are the ones StepBoard then animates, with -1 for an idle board.
 */
#include <algorithm>
#include <cstring>

#include "core/app_globals.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/qwkeeper/qwkeeper_traces.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

// The record ends with two blocks of 8 x 8 bytes: the cells from 30 to 93 and the deletion mask
// from 94 to 157.
constexpr size_t kResultSize = 158;
constexpr size_t kCellsAt = 30;
constexpr size_t kMaskAt = 94;

bool KeeperStaffLevel() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

bool KeeperResultCell(int32_t v) {
  return v >= 0 && v <= 7;
}

// The three values; a rise of Value2 shows as the gain. True when the values rose in 1P terms.
void StoreValues(QWKeeperPlayerRecord& p, const uint8_t* m, bool is1P, bool effects) {
  const auto v0 = static_cast<int32_t>(GetLe32(m + 16));
  const auto v1 = static_cast<int32_t>(GetLe32(m + 20));
  const auto v2 = static_cast<int32_t>(GetLe32(m + 24));
  if (effects) {
    // A rise from 100 to 130 shows a gain of 30; an equal or lower value leaves the last gain as
    // it is.
    if (v2 > p.Value2) {
      p.Gain = v2 - p.Value2;
      p.GainTimer = is1P ? 80 : 40;
    }
    if (v0 > p.Value0) p.RiseTimer = 80;
    if (is1P) {
      if (v0 > p.Value0) p.Alpha0 = 0;
      if (v1 > p.Value1) p.Alpha1 = 0;
      if (v2 > p.Value2) p.Alpha2 = 0;
    }
  }
  // The new values are stored last, because the effects above compare them with the old ones.
  p.Value0 = v0;
  p.Value1 = v1;
  p.Value2 = v2;
}

// The two moved cells are emptied for the swap back; false when the record has no move.
bool EmptyMovedCells(QWKeeperPlayerRecord& p, uint8_t* board) {
  // All four coordinates are checked before either cell is written, so a half-set move changes
  // nothing.
  if (!KeeperResultCell(p.X1) || !KeeperResultCell(p.Y1) || !KeeperResultCell(p.X2) ||
      !KeeperResultCell(p.Y2))
    return false;
  // Visible rows start at board row 8: X1 = 3, Y1 = 2 is index (2 + 8) * 8 + 3 = 83. StepSwapBack
  // puts the units back at the end of its movement.
  board[(p.Y1 + 8) * 8 + p.X1] = QWKeeperGame::kEmpty;
  board[(p.Y2 + 8) * 8 + p.X2] = QWKeeperGame::kEmpty;
  return true;
}

}  // namespace

void QWKeeperGame::OnBoardResult(const uint8_t* m, size_t size) {
  // A short record is dropped whole; bytes beyond the needed size are ignored.
  if (size < kResultSize) return;
  SyncPicture();
  if (_is1P != 0)
    OnBoardResult1P(m);
  else
    OnBoardResult2P(m);
}

void QWKeeperGame::OnBoardResult1P(const uint8_t* m) {
  QWKeeperPlayerRecord& p = Players[0];
  const uint8_t* cells = m + kCellsAt;
  if (p._bStarted == 0) {
    StoreValues(p, m, true, false);
    std::memcpy(BoardA + kVisible, cells, kVisible);
    StartAck = static_cast<int32_t>(GetLe32(m + 12));
    p.TimeValue = 118;
    p._bStarted = 1;
    return;
  }
  StoreValues(p, m, true, true);
  // A non-zero byte 29 marks a result with deletions.
  if (m[29] != 0) {
    if (p.BoardState == 5) p.ClearMove();
    p.BoardState = 7;
    // This must come before the falls: it empties the marked cells and clears the fall records
    // that ApplyFall1P then fills.
    DeleteMarkedA(m + kMaskAt);
    for (int32_t c = 0; c < 8; ++c) ApplyFall1P(c, cells);
    std::memcpy(SavedA, cells, kVisible);
    p.ClearMove();
    DeletionPending[0] = 1;
    return;
  }
  std::memcpy(SavedA, cells, kVisible);
  // The first plain result after a deletion takes the cells as they are and ends that round,
  // whatever the animation had reached.
  if (DeletionPending[0] != 0) {
    std::memcpy(BoardA + kVisible, cells, kVisible);
    p.BoardState = -1;
    DeletionPending[0] = 0;
    return;
  }
  _bRemovePending = 0;
  // A change that is still moving is settled by the new cells instead of being undone.
  if (p.BoardState == 4) {
    std::memcpy(BoardA + kVisible, cells, kVisible);
    p.BoardState = -1;
    return;
  }
  // What is left is a swap without a deletion, so the units travel back.
  EmptyMovedCells(p, BoardA);
  p.BoardState = 2;
}

void QWKeeperGame::OnBoardResult2P(const uint8_t* m) {
  // Byte 28 names the side: 1 is record 0, any other value is record 1.
  const int32_t x = m[28] == 1 ? 0 : 1;
  QWKeeperPlayerRecord& p = Players[static_cast<size_t>(x)];
  QWKeeperPlayerRecord& other = Players[static_cast<size_t>(1 - x)];
  uint8_t* board = x == 0 ? BoardA : BoardB;
  uint8_t* saved = x == 0 ? SavedA : SavedB;
  const uint8_t* cells = m + kCellsAt;
  // A side's gain shows from its first result on; only the 1P start stores the values quietly.
  StoreValues(p, m, false, true);
  if (p._bStarted == 0) {
    std::memcpy(board + kVisible, cells, kVisible);
    std::memcpy(saved, cells, kVisible);
    StartAck = static_cast<int32_t>(GetLe32(m + 12));
    p.TimeValue = 118;
    p._bStarted = 1;
    p._bDownOK = p._bChangeOK = p._bChangeCancelOK = p._bDieOK = p._bWait = 0;
    return;
  }
  // The wait steps act on the other record's flags, so old confirmations are cleared before the
  // next animation begins.
  other._bWait = other._bDieOK = other._bDownOK = other._bChangeOK = 0;
  if (m[29] != 0) {
    if (p.BoardState == 5) p.ClearMove();
    // A deletion while the record still falls is a fault of the exchange; the fall goes on.
    if (p.BoardState != 9) {
      p.BoardState = 7;
    } else if (KeeperStaffLevel()) {
      SetList2(x == 0 ? u"[GM]버그났어요~" : u"버그났어요~", 0xFFFA3232u);
      ShowSystemMessage(x == 0 ? u"[GM]버그났어요~ 상태회복합니다" : u"버그났어요~ 상태회복합니다",
                        kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    }
    if (x == 0) {
      DeleteMarkedA(m + kMaskAt);
      for (int32_t c = 0; c < 8; ++c) ApplyFallA(c, cells);
    } else {
      DeleteMarkedB(m + kMaskAt);
      for (int32_t c = 0; c < 8; ++c) ApplyFallB(c, cells);
    }
    LogBoards(cells, m + kMaskAt, board);
    std::memcpy(saved, cells, kVisible);
    p.ClearMove();
    DeletionPending[static_cast<size_t>(x)] = 1;
    return;
  }
  if (DeletionPending[static_cast<size_t>(x)] != 0) {
    std::memcpy(board + kVisible, cells, kVisible);
    p.BoardState = -1;
    DeletionPending[static_cast<size_t>(x)] = 0;
    return;
  }
  // Here the change is settled in its waiting state 5, while the 1P path looks for state 4.
  if (p.BoardState == 5) {
    std::memcpy(board + kVisible, cells, kVisible);
    p.BoardState = -1;
    p.ClearMove();
    return;
  }
  if (EmptyMovedCells(p, board)) {
    p.BoardState = 2;
    return;
  }
  // Without a move in the record, the cells selected on screen stand in for it, if all four are
  // set and on the board.
  if (Selection.AllSet() && KeeperResultCell(Selection.X1) && KeeperResultCell(Selection.Y1) &&
      KeeperResultCell(Selection.X2) && KeeperResultCell(Selection.Y2)) {
    p.X1 = Selection.X1;
    p.Y1 = Selection.Y1;
    p.X2 = Selection.X2;
    p.Y2 = Selection.Y2;
    EmptyMovedCells(p, board);
    p.BoardState = 2;
    return;
  }
  // With no move to undo, the board just goes idle; only staff levels see the note.
  if (KeeperStaffLevel()) SetList2(u"[GM]보여지는게 이상한가 본다!!", 0xFFFA3232u);
  p.BoardState = -1;
}

}  // namespace vaelmoor
