#pragma once

#include <array>
#include <cstdint>

#include "gui/gui_dialog.h"
#include "objects/game_object.h"

namespace vaelmoor {

// The control ids of the system menu (Esc) in its two forms: game setting, help and key setting
// on both, then the channel selection and game end of the first or the exit of the second.
enum SystemMenuControlId {
  kSystemMenuDialogId = 17000,
  kSystemMenuSecondDialogId = 17051,
  kSystemMenuHelpButton = 17012,
  kSystemMenuKeySettingButton = 17013,
  kSystemMenuChannelSelectButton = 17015,
  kSystemMenuGameEndButton = 17023,
  kSystemMenuGameSettingButton = 17025,
  kSystemMenuExitButton = 17052,
};

// The control ids of the count box (the second short-number entry), which many windows open to
// ask for a count or an amount.
enum CountBoxControlId {
  kCountBoxDialogId = 33000,
  kCountBoxPrompt = 33001,
  kCountBoxEntry = 33002,
  kCountBoxOkButton = 33003,
  kCountBoxCancelButton = 33004,
};

// The dialogs that exist before the world does: the system menu in its two forms, the options,
// the server message, the two short-number entries, the money entry and the game-information
// panel over the chat window (the message box is the toolkit's own popup), and the four shared
// effect animations the character drawing shows. Main thread.
struct SystemDialogs {
  CGUIDialog SystemMenuDialog;                    // kSystemMenuDialogId
  CGUIDialog SystemMenuDialogB;                   // kSystemMenuSecondDialogId
  CGUIDialog OptionsDialog;                       // 17026
  CGUIDialog ServerMessageDialog;                 // 37775
  CGUIDialog SmallInputDialog;                    // 18600
  CGUIDialog SecondSmallInputDialog;              // kCountBoxDialogId
  CGUIDialog MoneyInOutDialog;                    // 24010
  CGUIDialog GameInfoTabDialog;                   // 19400
  std::array<jObject, 4> SharedEffectAnimations;  // effects 2241, 2250, 2747, 2759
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
