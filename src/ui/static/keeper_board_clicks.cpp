/*
 * Turns left and right clicks on the keeper game's boards and item panels into moves. OnMouse lets
 * a click through while play runs and the side's BoardState is -1, then hands it to the item test
 * or to the board routine for one or two players. A swap takes two clicks, and X1 and Y1 of the
 * player record hold the first cell in between. A waiting trick changes the next board click:
 * trick 0 lifts the neighbour rule for the second cell, and trick 2 turns a first click into a
 * removal.
 */
#include "ui/static/keeper_board_clicks.h"

#include <algorithm>
#include <cstdlib>

#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/keeper_game_port.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/qwkeeper_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "ui/dialogs/text_boxes.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kLeftUp = 0x202;
constexpr uint32_t kRightDown = 0x204;
constexpr int32_t kItemSize = 32;

// column and row may index the board once inside is true.
struct KeeperCell {
  int32_t column = 0;
  int32_t row = 0;
  bool inside = false;
};

// cell is the cell size in pixels, 41 for one player and 31 for two. It must equal the size used
// by DrawKeeperBoard, or a click would pick another cell than the one under the mouse.
KeeperCell KeeperClickCell(const CGUIStatic& control, const StaticMouse& mouse, int32_t cell) {
  const ScreenPoint p = ControlPoint(control);
  const int32_t dx = mouse.x - p.x;
  const int32_t dy = mouse.y - p.y;
  KeeperCell out;
  // Just the low end is clamped: a point left of the board gives column 0, one past the right edge
  // a column beyond the last, and inside tells both from real cells. With 41 px cells, a point 100
  // right and 45 down is column 2, row 1.
  out.column = std::max(dx, 0) / cell;
  out.row = std::max(dy, 0) / cell;
  const int32_t span = cell * QWKeeperPicture::kSide;
  out.inside = dx >= 0 && dy >= 0 && dx < span && dy < span;
  return out;
}

// The unit of a board cell; the chosen cell can come from a relay, so only 0..7 index it.
bool KeeperUnitAt(const std::array<int8_t, 64>& board, int32_t column, int32_t row, int32_t& unit) {
  if (column < 0 || row < 0 || column >= QWKeeperPicture::kSide || row >= QWKeeperPicture::kSide)
    return false;
  // The board is stored row by row, so column 2, row 1 is index 10. After a false return unit
  // still has its old value.
  unit = board[row * QWKeeperPicture::kSide + column];
  return true;
}

// True for the four cells that share a side with the chosen one. From column 3, row 4 the cell (3,
// 5) passes, while (4, 5) and the chosen cell itself do not.
bool KeeperNextTo(const QWKeeperPlayerRecord& record, const KeeperCell& cell) {
  const int32_t dc = std::abs(cell.column - record.X1);
  const int32_t dr = std::abs(cell.row - record.Y1);
  return (dc == 1 && dr == 0) || (dc == 0 && dr == 1);
}

void PlayKeeperChoice() {
  PlaySound2D(514, "sound/QWKeeper/B_Choice.wav", 0, 0);
}

void SendKeeperRemoval(const KeeperCell& cell) {
  // Both callers have checked inside, so column and row fit in a byte.
  const FieldMsg554 m =
      BuildFieldMsg554(3, static_cast<uint8_t>(cell.column), 0, static_cast<uint8_t>(cell.row), 0);
  GetFieldServer().SendPacket(m.data(), FieldMsg554::kSize);
}

void UseKeeperItems(const CGUIStatic& control, KeeperGamePort& port, QWKeeperPlayerRecord& record,
                    bool twoPlayer) {
  // The open choice is dropped before the hit test, so a click in a gap between the items cancels
  // it too.
  if (record.HasCursor()) record.ClearMove();
  static constexpr int32_t kOne[][2] = {{0, 0}, {38, 0}, {76, 0}};
  // Two player items are numbered down the left column, then down the right one, so the top right
  // item is 3.
  static constexpr int32_t kTwo[][2] = {{0, 0}, {0, 38}, {0, 76}, {38, 0}, {38, 38}, {38, 76}};
  const ScreenPoint p = ControlPoint(control);
  const int32_t count = twoPlayer ? 6 : 3;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t x = p.x + (twoPlayer ? kTwo[i][0] : kOne[i][0]);
    const int32_t y = p.y + (twoPlayer ? kTwo[i][1] : kOne[i][1]);
    // Items of 32 px stand 38 px apart, so a point hits at most one and the 6 px gaps hit none.
    // The test reads GuiMouse, not the point of the message.
    if (GuiMouse.x >= x && GuiMouse.x < x + kItemSize && GuiMouse.y >= y &&
        GuiMouse.y < y + kItemSize)
      port.UseItemCell(record, i, twoPlayer ? 1 : 0);
  }
}

void ClickOnePlayerBoard(QWKeeperPicture& game, const KeeperCell& cell, KeeperGamePort& port) {
  QWKeeperPlayerRecord& record = game.players[0];
  auto& board = game.boards[0];
  if (record.HasCursor()) {
    if (!cell.inside) {
      PlayKeeperChoice();
      record.X1 = record.Y1 = -1;
      return;
    }
    const bool itemA = record._bTrick0Pending != 0;
    if (itemA || KeeperNextTo(record, cell)) {
      int32_t first = 0;
      if (!KeeperUnitAt(board, record.X1, record.Y1, first)) return;
      // Both units are read before their cells are set to -1; from then on UnitA and UnitB carry
      // them.
      const int32_t second = board[cell.row * QWKeeperPicture::kSide + cell.column];
      record.X2 = cell.column;
      record.Y2 = cell.row;
      record.UnitA = first;
      record.UnitB = second;
      board[record.Y1 * QWKeeperPicture::kSide + record.X1] = -1;
      board[cell.row * QWKeeperPicture::kSide + cell.column] = -1;
      // A value other than -1 makes OnMouse ignore further clicks until the swap is over. 4 stands
      // for a swap by trick 0 and 0 for one between neighbours.
      record.BoardState = itemA ? 4 : 0;
      if (itemA) record._bTrick0Pending = 0;
      return;
    }
    // A cell too far away is no error; it becomes the new first cell.
    PlayKeeperChoice();
    record.X1 = cell.column;
    record.Y1 = cell.row;
    return;
  }
  if (!cell.inside) return;
  // Tested before the choice, so the removal uses up this click and sets no cursor. The board is
  // left as it is here; the packet and the removal fields report the cell.
  if (record._bTrick2Pending != 0) {
    SendKeeperRemoval(cell);
    record._bTrick2Pending = 0;
    port.RestartCooldown(2);
    PlaySound2D(518, "sound/QWKeeper/B_Remove.wav", 0, 0);
    game.removalByte = 1;
    ++game.removalCount;
    return;
  }
  PlayKeeperChoice();
  record.X1 = cell.column;
  record.Y1 = cell.row;
  const QWKeeperPlayerRecord& side = game.players[game.PlayerSide != 0 ? 0 : 1];
  game.selectedColumn = side.X1;
  game.selectedRow = side.Y1;
}

void ClickTwoPlayerBoard(QWKeeperPicture& game, int32_t player, const KeeperCell& cell,
                         KeeperGamePort& port) {
  QWKeeperPlayerRecord& record = game.players[player];
  const auto& board = game.boards[player];
  // The swap codes come out as 1 (neighbours) and 2 (trick 0) for player 0, and as 5 and 6 for
  // player 1.
  const int32_t swapKind = player == 0 ? 0 : 4;
  const int32_t chooseCode = player == 0 ? 0 : 1;
  const int32_t relayCode = player == 0 ? 0 : 12;
  if (record.HasCursor()) {
    if (!cell.inside) return port.SendRelay(relayCode);
    const bool itemA = record._bTrick0Pending != 0;
    if (itemA || KeeperNextTo(record, cell)) {
      int32_t first = 0;
      if (!KeeperUnitAt(board, record.X1, record.Y1, first)) return;
      // Cleared at once, although the swap is just sent, so a second click cannot spend the trick
      // again. A cursor off the board returns earlier and keeps the trick.
      if (itemA) record._bTrick0Pending = 0;
      port.SendSwap(swapKind + (itemA ? 2 : 1), record.X1, record.Y1, cell.column, cell.row, first,
                    board[cell.row * QWKeeperPicture::kSide + cell.column]);
      return;
    }
    return port.SendChoose(chooseCode, cell.column, cell.row);
  }
  if (!cell.inside) return;
  if (record._bTrick2Pending != 0) {
    record._bTrick2Pending = 0;
    SendKeeperRemoval(cell);
    port.RestartCooldown(2);
    PlaySound2D(518, "sound/QWKeeper/B_Remove.wav", 0, 0);
    return;
  }
  port.SendChoose(chooseCode, cell.column, cell.row);
}

// The 2P side of a control: 0 or 1 when it is the local player's, -1 for the other's.
int32_t KeeperOwnSide(const QWKeeperPicture& game, uint32_t id) {
  // A non-zero PlayerSide makes the local player side 0 with the A controls; zero makes him side 1
  // with the B controls.
  const bool first = id == kKeeperTricksA || id == kKeeperBoardA;
  if (first) return game.PlayerSide != 0 ? 0 : -1;
  return game.PlayerSide == 0 ? 1 : -1;
}

}  // namespace

bool KeeperBoardClicks::OnMouse(CGUIStatic& control, const StaticMouse& mouse) {
  KeeperGamePort& port = GetKeeperGamePort();
  QWKeeperPicture* game = port.Picture();
  if (game == nullptr) return false;
  const uint32_t id = control.id;
  if (id == kKeeperOnePlayerTricks || id == kKeeperOnePlayerBoard) {
    QWKeeperPlayerRecord& record = game->players[0];
    // State 6 still shows the board (see KeeperBoardShown) but takes no clicks.
    if (game->state != 5 || record.BoardState != -1) return false;
    if (mouse.message == kRightDown) {
      if (id == kKeeperOnePlayerBoard) record.ClearMove();
    } else if (mouse.message == kLeftUp) {
      if (id == kKeeperOnePlayerTricks)
        UseKeeperItems(control, port, record, false);
      else
        ClickOnePlayerBoard(*game, KeeperClickCell(control, mouse, 41), port);
    }
    return false;
  }
  const int32_t side = KeeperOwnSide(*game, id);
  // side must be tested first, since it indexes players.
  if (side < 0 || game->state != 12 || game->players[side].BoardState != -1) return false;
  const bool panel = id == kKeeperTricksA || id == kKeeperTricksB;
  if (mouse.message == kRightDown) {
    // The code is the one ClickTwoPlayerBoard sends for a click outside the cells, but here it
    // goes out whether or not a cell is chosen.
    if (!panel) port.SendRelay(side == 0 ? 0 : 12);
  } else if (mouse.message == kLeftUp) {
    if (panel)
      UseKeeperItems(control, port, game->players[side], true);
    else
      ClickTwoPlayerBoard(*game, side, KeeperClickCell(control, mouse, 31), port);
  }
  return false;
}

void KeeperBoardClicks::Register(StaticCaseTable& table) {
  for (uint32_t id : {kKeeperOnePlayerTricks, kKeeperOnePlayerBoard, kKeeperTricksA, kKeeperTricksB,
                      kKeeperBoardA, kKeeperBoardB})
    table.leftUps.Register(id, *this);
  // The item panels are left out, so a right click cancels on the boards alone.
  for (uint32_t id : {kKeeperOnePlayerBoard, kKeeperBoardA, kKeeperBoardB})
    table.rightDowns.Register(id, *this);
}

}  // namespace vaelmoor
