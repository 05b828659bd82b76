#pragma once

#include <array>
#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/system_dialog_ids.h"
#include "objects/game_object.h"

namespace vaelmoor {

// The options window, the system menu, the count box, the server message, short input, money
// entry and game-information panel name their ids in gui/system_dialog_ids.h, since gui, the
// field and the stage reach them too.

// The dialogs that exist before the world does: the system menu in its two forms, the options,
// the server message, the two short-number entries, the money entry and the game-information
// panel over the chat window (the message box is the toolkit's own popup). Main thread.
struct SystemDialogs {
  CGUIDialog SystemMenuDialog;        // kSystemMenuDialogId
  CGUIDialog SystemMenuDialogB;       // kSystemMenuSecondDialogId
  CGUIDialog OptionsDialog;           // kOptionsDialogId
  CGUIDialog ServerMessageDialog;     // kServerMessageDialogId
  CGUIDialog SmallInputDialog;        // kSmallInputDialogId
  CGUIDialog SecondSmallInputDialog;  // kCountBoxDialogId
  CGUIDialog MoneyInOutDialog;        // kMoneyInOutDialogId
  CGUIDialog GameInfoTabDialog;       // kGameInfoTabDialogId
};

SystemDialogs& GetSystemDialogs();

// Builds the system dialogs, fills the skill icon table and loads the effect packs, once per
// run and on the main thread: a call from another thread is handed to the main thread's next
// message peek, and a later call does nothing.
void BuildSystemDialogs();

void BuildSystemMenuDialog();
void BuildSystemMenuDialogB();
void BuildOptionsDialog();
void BuildServerMessageDialog();
void BuildMessageBoxDialog();
void BuildSmallInputDialog();
void BuildSecondSmallInputDialog();
void BuildMoneyInOutDialog();
void BuildGameInfoTabDialog();

}  // namespace vaelmoor
