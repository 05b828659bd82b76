#pragma once

#include <array>
#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/system_dialog_ids.h"
#include "objects/game_object.h"

namespace vaelmoor {

// The server message, short input, money entry and game-information panel name their ids in
// gui/system_dialog_ids.h, since gui, the field and the stage reach them too.

// The control ids of the options window: its three tabs (game, graphics, video capture), OK and
// cancel; the game options (the field server's options 1-3, 5 and 6, the server switches 0-9,
// the messenger and chat options, the local flag); the screen mode and resolution radios; the
// three sound rows (enabling box, bar, slider, figure) and the background mute; the capture
// presets and indicator.
enum OptionsControlId {
  kOptionsFlagCheck = 17001,
  kOptionsFieldOption1Check = 17002,
  kOptionsFieldOption2Check = 17003,
  kOptionsFieldOption3Check = 17004,
  kOptionsMessengerCheck = 17005,
  kOptionsFullScreenRadio = 17010,
  kOptionsWindowedRadio = 17011,
  kOptionsMusicSlider = 17016,
  kOptionsMusicCheck = 17017,
  kOptionsEffectSlider = 17018,
  kOptionsEffectCheck = 17019,
  kOptionsFieldOption5Check = 17020,
  kOptionsFieldOption6Check = 17021,
  kOptionsDialogId = 17026,
  kOptionsGameTab = 17027,
  kOptionsGraphicsTab = 17028,
  kOptionsCaptureTab = 17029,
  kOptionsSoundCheck = 17030,
  kOptionsSoundBar = 17031,
  kOptionsMusicBar = 17032,
  kOptionsSoundSlider = 17033,
  kOptionsEffectBar = 17034,
  kOptionsOkButton = 17035,
  kOptionsCancelButton = 17036,
  kOptionsSoundValue = 17037,
  kOptionsEffectValue = 17038,
  kOptionsMusicValue = 17039,
  kOptionsFirstCaptureRadio = 17040,
  kOptionsCaptureRadio2 = 17041,
  kOptionsCaptureRadio3 = 17042,
  kOptionsCaptureRadio4 = 17043,
  kOptionsCaptureRadio5 = 17044,
  kOptionsLastCaptureRadio = 17045,
  kOptionsCaptureIndicatorCheck = 17046,
  kOptionsScreenEffectCheck = 17048,
  kOptionsServerSwitch7Check = 17049,
  kOptionsServerSwitch8Check = 17050,
  kOptionsMuteInBackgroundCheck = 17053,
  kOptionsMessenger2Check = 17054,
  kOptionsFirstResolutionRadio = 17055,
  kOptionsResolutionRadio1 = 17056,
  kOptionsResolutionRadio2 = 17057,
  kOptionsResolutionRadio3 = 17058,
  kOptionsLastResolutionRadio = 17059,
  kOptionsServerSwitch0Check = 11028,
  kOptionsServerSwitch1Check = 11029,
  kOptionsServerSwitch2Check = 11030,
  kOptionsServerSwitch3Check = 11031,
  kOptionsServerSwitch4Check = 11032,
  kOptionsServerSwitch5Check = 11033,
  kOptionsServerSwitch6Check = 11034,
  kOptionsServerSwitch9Check = 11071,
};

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
  CGUIDialog OptionsDialog;                       // kOptionsDialogId
  CGUIDialog ServerMessageDialog;                 // kServerMessageDialogId
  CGUIDialog SmallInputDialog;                    // kSmallInputDialogId
  CGUIDialog SecondSmallInputDialog;              // kCountBoxDialogId
  CGUIDialog MoneyInOutDialog;                    // kMoneyInOutDialogId
  CGUIDialog GameInfoTabDialog;                   // kGameInfoTabDialogId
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
