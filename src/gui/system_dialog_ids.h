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

// The options window, the system menu and the count box are here as well: gui's check boxes,
// sliders, edit boxes and popups, the messenger link, the field's option messages and the stage
// reach them.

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

}  // namespace vaelmoor
