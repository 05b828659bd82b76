#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the mini-game windows: each dialog, then its controls.
enum MiniGameControlId {
  kPetMiniGameResultDialogId = 50005,
  kPetMiniGameResultList = 50007,
  // The board-game choice: the games' list with a radio beside each row, OK, cancel and close.
  kMiniGameChoiceDialogId = 29201,
  kMiniGameChoiceList = 29202,
  kMiniGameChoiceFirstRadio = 29203,
  kMiniGameChoiceSecondRadio = 29243,
  kMiniGameChoiceThirdRadio = 29246,
  kMiniGameChoiceOkButton = 29204,
  kMiniGameChoiceCancelButton = 29205,
  kMiniGameChoiceCloseButton = 29211,
  // The room box: its caption, the title edit, make and cancel.
  kMiniGameRoomDialogId = 29206,
  kMiniGameRoomCaption = 29207,
  kMiniGameRoomTitleEdit = 29208,
  kMiniGameRoomMakeButton = 29209,
  kMiniGameRoomCancelButton = 29210,
  // The omok board: the board, the two players' avatars and names, the turn timer, the status
  // picture, the game chat's lines and input, and exit.
  kOmokDialogId = 29223,
  kOmokBoard = 29224,
  kOmokFirstAvatar = 29225,
  kOmokFirstName = 29226,
  kOmokSecondAvatar = 29227,
  kOmokSecondName = 29228,
  kOmokChatLines = 29229,
  kOmokChatInput = 29230,
  kOmokExitButton = 29231,
  kOmokTurnTimer = 29232,
  kOmokStatus = 29235,
};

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
