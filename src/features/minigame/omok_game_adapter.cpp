/*
 * Lets code outside the feature drive the omok game through OmokGamePort. The adapter keeps no
 * state: calls go to the single GetOmokGame object, except the opponent's id, which lives in the
 * stage state. Board calls stay valid with no game open, because OmokGame answers them itself when
 * it has no board. For a new round ClearBoard has to precede SetStoneKinds, since clearing wipes
 * the rules.
 */
#include "features/minigame/omok_game_adapter.h"

#include "features/minigame/omok_game.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "stage/stage_state.h"
#include "ui/dialogs/mini_game_dialogs.h"

namespace vaelmoor {

int32_t OmokGameAdapter::Phase() {
  return GetOmokGame().record.timerMode;
}

void OmokGameAdapter::SetGameId(int32_t id) {
  GetStageState().OmokOpponentId = id;
}

void OmokGameAdapter::SetResignFlag() {
  // A resign ends the game as the opponent's announced leave does.
  GetOmokGame().leaveAfterGame = 1;
}

// Goes further than the record: the board, particles and sprites are destroyed too, so BoardExists
// is false afterwards.
void OmokGameAdapter::ResetRecord() {
  GetOmokGame().ResetOmokGame();
}

void OmokGameAdapter::ClearInviter() {
  GetOmokGame().inviterId = -1;
}

bool OmokGameAdapter::BoardExists() {
  return GetOmokGame().Board() != nullptr;
}

void OmokGameAdapter::ClearBoard() {
  GetOmokGame().ClearBoard();
}

void OmokGameAdapter::SetStoneKinds() {
  // Every game: side 1 may not make a double three; an overline wins for both sides.
  OmokGame& game = GetOmokGame();
  game.SetSide2Rules(1, 1);
  game.SetSide1Rules(0, 1);
}

void OmokGameAdapter::ResetTimer() {
  GetOmokGame().ResetTimer();
}

// Points into the game object itself, so the caller sees later changes; its sprite pointers become
// null when the game is reset.
OmokWindowState* OmokGameAdapter::WindowState() {
  return &GetOmokGame().record;
}

int32_t OmokGameAdapter::GetActiveColour() {
  return static_cast<int32_t>(GetOmokGame().GetSideToMove());
}

int32_t OmokGameAdapter::GetWinner() {
  return static_cast<int32_t>(GetOmokGame().GetWinner());
}

bool OmokGameAdapter::IsBoardFull() {
  return GetOmokGame().IsBoardFull();
}

// A negative cell turns into a large unsigned one, which lies off the board.
int32_t OmokGameAdapter::GetCell(int32_t column, int32_t row) {
  return static_cast<int32_t>(
      GetOmokGame().GetCell(static_cast<uint32_t>(column), static_cast<uint32_t>(row)));
}

// As with GetCell, a negative cell becomes a huge unsigned one, and the board answers kRefused.
int32_t OmokGameAdapter::PlaceStone(int32_t column, int32_t row) {
  return GetOmokGame().PlaceStone(static_cast<uint32_t>(column), static_cast<uint32_t>(row));
}

void OmokGameAdapter::SetTimerMode(int32_t mode) {
  GetOmokGame().SetTimerMode(static_cast<uint32_t>(mode));
}

// Closes the game on this side without sending the opponent a message.
void OmokGameAdapter::EndWithPartnerGone() {
  OmokGame& omok = GetOmokGame();
  omok.CloseGame();
  if (CGUIDialog* window = FindDialog(kOmokDialogId)) {
    if (auto* list = static_cast<CGUIListBox*>(window->GetControl(kOmokChatLines, kGuiListBox))) {
      // Drops only the first line, and the count check covers an empty list.
      if (list->GetItemCount() > 0) list->RemoveItem(0);
      list->UpdateRects();
    }
    window->Refresh();
  }
}

}  // namespace vaelmoor
