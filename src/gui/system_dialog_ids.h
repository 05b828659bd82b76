#pragma once

namespace vaelmoor {

// The control ids of the small system windows built before the world: the server message, the
// short input (names and numbers), the money entry and the game-information panel. Here rather
// than beside the builders because gui's edit boxes, statics and routing, the field's pet
// rename and the stage reach them too.
enum ServerMessageControlId {
  kServerMessageDialogId = 37775,
  kServerMessageText = 37776,
  kServerMessageOkButton = 37777,
};

// The OK button carries the tag while the window asks for a name ticket's name.
enum SmallInputControlId {
  kSmallInputDialogId = 18600,
  kSmallInputPrompt = 18601,
  kSmallInputEntry = 18602,
  kSmallInputOkButton = 18603,
  kSmallInputCancelButton = 18604,
  kSmallInputNameTag = 18605,
};

// The money entry between the purse and the storage: the amount, the prompt, all, OK and cancel.
enum MoneyInOutControlId {
  kMoneyInOutDialogId = 24010,
  kMoneyInOutEntry = 24011,
  kMoneyInOutPrompt = 24012,
  kMoneyInOutAllButton = 24013,
  kMoneyInOutOkButton = 24014,
  kMoneyInOutCancelButton = 24015,
};

// The game-information panel over the chat window: its notice area and the tab that folds it.
enum GameInfoTabControlId {
  kGameInfoTabDialogId = 19400,
  kGameInfoTabPanel = 19401,
  kGameInfoTabFoldTab = 19403,
};

}  // namespace vaelmoor
