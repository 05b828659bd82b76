#pragma once

#include "gui/gui_dialog.h"
#include "gui/mini_game_ids.h"

namespace vaelmoor {

// The mini-game windows' ids are named in gui/mini_game_ids.h (MiniGameControlId), since gui's
// edit box and list drawing and the stage's keys and drawing reach them too.

// The pet mini-game's result table, the board-game choice, the room box and the omok board.
// Main thread.
struct MiniGameDialogs {
  CGUIDialog PetMiniGameResultDialog;  // kPetMiniGameResultDialogId
  CGUIDialog MiniGameChoiceDialog;     // kMiniGameChoiceDialogId
  CGUIDialog MiniGameRoomDialog;       // kMiniGameRoomDialogId
  CGUIDialog OmokDialog;               // kOmokDialogId
};

MiniGameDialogs& GetMiniGameDialogs();

void BuildPetMiniGameResultDialog();
void BuildMiniGameChoiceDialog();
void BuildMiniGameRoomDialog();
void BuildOmokDialog();

}  // namespace vaelmoor
