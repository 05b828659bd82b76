#pragma once

namespace vaelmoor {

// The control ids of the mini-game windows: each dialog, then its controls. Here rather than
// beside the builder because gui's edit box and list drawing and the stage reach them too.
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
  // The exit button's question and its yes, which resigns a running game.
  kOmokExitQuestion = 29233,
  kOmokExitYes = 29234,
  // Esc's question to a seated player whose game is open; its yes (29216) gives the game up.
  kOmokGiveUpQuestion = 29215,
};

}  // namespace vaelmoor
