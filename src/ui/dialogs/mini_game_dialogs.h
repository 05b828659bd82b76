#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The pet mini-game's result table, the board-game choice, the room box and the omok board.
// Main thread.
struct MiniGameDialogs {
  CGUIDialog PetMiniGameResultDialog;  // 50005
  CGUIDialog MiniGameChoiceDialog;     // 29201
  CGUIDialog MiniGameRoomDialog;       // 29206
  CGUIDialog OmokDialog;               // 29223
};

MiniGameDialogs& GetMiniGameDialogs();

void BuildPetMiniGameResultDialog();
void BuildMiniGameChoiceDialog();
void BuildMiniGameRoomDialog();
void BuildOmokDialog();

}  // namespace vaelmoor
