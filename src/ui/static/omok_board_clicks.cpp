/*
 * Turns a left-button release on the omok board into a move. OnMouse checks that the local player
 * may move, converts the mouse position to a cell and asks the game port to place the stone. It
 * then records the last move, announces a win or draw, and sends the move to the opponent. The
 * window state it changes is the same one the omok drawing reads for the blinking last stone and
 * the timer.
 */
#include "ui/static/omok_board_clicks.h"

#include <algorithm>
#include <string>

#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/omok_game_port.h"
#include "gui/gui_static.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/chat_history.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/dialogs/text_boxes.h"
#include "ui/static/omok_window_cases.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOmokBoardWindow = kOmokDialogId;
constexpr uint32_t kOmokResultList = kOmokChatLines;
constexpr uint32_t kOmokResultColour = 0xFF00C800u;
constexpr int32_t kOmokClickCell = 21;
// One less than 19 cells of 21 pixels, so the largest offset, 397, still falls in cell 18.
constexpr int32_t kOmokClickSpan = 398;
constexpr uint32_t kOmokTurnFrames = 1200;
// A timer just set to 1200 has to fall to 1159 before a click counts, which ignores releases right
// after a turn starts.
constexpr uint32_t kOmokFirstFrames = 1160;
constexpr size_t kOmokLineUnits = 64;

std::u16string OmokOwnName() {
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  return player != nullptr ? std::u16string(player->name.view()) : std::u16string();
}

bool OmokSeatIs(int32_t seat) {
  return OwnOmokSeat() == seat;
}

// Cuts the line to 63 units, leaving room for a terminator in 64.
void AddOmokResultLine(std::u16string line) {
  if (line.size() > kOmokLineUnits - 1) line.resize(kOmokLineUnits - 1);
  AddDialogListLine(kOmokBoardWindow, kOmokResultList, line.c_str(), kOmokResultColour);
}

// The outcome is 1 for a win and 2 for a draw.
void SendOmokResult(int32_t opponent, uint16_t outcome) {
  const FieldMsg398 m = BuildFieldMsg398(opponent, outcome);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg398::kSize));
}

void SendOmokMove(int32_t opponent, int32_t column, int32_t row) {
  FieldMsg396 m = BuildFieldMsg396(static_cast<uint32_t>(MyCharacterId), opponent, 10);
  m.SetArgument(0, column).SetArgument(1, row).SetArgument(2, -1);
  GetFieldServer().SendPacket(m.data(), FieldMsg396::kSize);
}

// Reports a win of the local player or a draw; a win of the other colour does nothing here. Timer
// mode 3 ends the input, because OnMouse requires mode 2.
void AnnounceOmokEnd(OmokGamePort& game, const OmokWindowState& window, int32_t opponent) {
  const int32_t winner = game.GetWinner();
  const bool won = (winner == 2 && OmokSeatIs(1)) || (winner == 1 && OmokSeatIs(0));
  if (won) {
    game.SetTimerMode(3);
    AddOmokResultLine(FormatW(StringText(1030008), std::u16string_view(OmokOwnName())));
    // The extra line depends on the figure: 19 passes 1, anything lower passes 2, and 20 or more
    // adds no line.
    if (window.figure < 20)
      AddOmokResultLine(FormatW(StringText(1030017), window.figure == 19 ? 1 : 2));
    PlaySound2D(44, "sound/PET_Effect/LM0102.wav", 0, 0);
    if (opponent != -1) SendOmokResult(opponent, 1);
  } else if (winner != 1 && winner != 2 && game.IsBoardFull()) {
    game.SetTimerMode(3);
    AddOmokResultLine(FormatW(StringText(1030016), std::u16string_view(OmokOwnName())));
    if (window.figure < 20) AddOmokResultLine(FormatW(StringText(1030007)));
    PlaySound2D(500, "sound/ETC/omok_draw.wav", 0, 0);
    if (opponent != -1) SendOmokResult(opponent, 2);
  }
}

}  // namespace

// Returns false on every path, whether or not a stone was placed.
bool OmokBoardClicks::OnMouse(CGUIStatic& control, const StaticMouse& mouse) {
  OmokGamePort& game = GetOmokGamePort();
  OmokWindowState* window = game.WindowState();
  if (window == nullptr || window->running == 0 || window->timerMode != 2 || !game.BoardExists() ||
      !OmokLocalPlayerMoves(game.GetActiveColour()) || window->moveTimer >= kOmokFirstFrames)
    return false;
  const ScreenPoint p = ControlPoint(control);
  const int32_t dx = mouse.x - p.x;
  const int32_t dy = mouse.y - p.y;
  // Negative offsets must be rejected before the division, which would round -5 / 21 to cell 0.
  if (dx < 0 || dy < 0 || dx >= kOmokClickSpan || dy >= kOmokClickSpan) return false;
  const int32_t column = std::max(dx / kOmokClickCell, 0);
  const int32_t row = std::max(dy / kOmokClickCell, 0);
  const int32_t placed = game.PlaceStone(column, row);
  // Results 1 and 3 show a message and leave the move state and timer untouched.
  if (placed == 1 || placed == 3) {
    ShowTextBox(placed == 1 ? 1030055 : 1030060);
    return false;
  }
  // The board drawing uses this cell to blink the newest stone.
  window->lastMoveColumn = column;
  window->lastMoveRow = row;
  window->lastMoveWord = 0;
  const int32_t opponent = GetStageState().OmokOpponentId;
  // Runs before the move is sent, so on a finishing move the result message goes out first.
  AnnounceOmokEnd(game, *window, opponent);
  if (opponent >= 0) {
    SendOmokMove(opponent, column, row);
    if (game.GetWinner() == 0 && !game.IsBoardFull()) {
      if (OmokSeatIs(1))
        PlaySound2D(43, "sound/PET_Effect/LM0101.wav", 0, 0);
      else
        PlaySound2D(46, "sound/PET_Effect/LM0201.wav", 0, 0);
    }
    // Restarts the turn clock, which also blocks further clicks until it drops below
    // kOmokFirstFrames.
    window->moveTimer = kOmokTurnFrames;
    PlaySound2D(501, "sound/ETC/omok_turn.wav", 0, 0);
  }
  return false;
}

void OmokBoardClicks::Register(StaticCaseTable& table) {
  // The same control id also has a draw case; this one goes into the left-release table.
  table.leftUps.Register(kOmokBoard, *this);
}

}  // namespace vaelmoor
