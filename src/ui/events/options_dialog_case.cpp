/*
 * Opens, pages, saves and cancels the options dialog, and keeps the chosen capture preset. Opening
 * takes a snapshot of the controls; switches then act while the dialog is open, so a cancel has to
 * put the snapshot back and send the switches to the servers once more. OK only asks, and the
 * option file is written when the question's yes arrives as event 37811.
 */
#include "ui/events/options_dialog_case.h"

#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "stage/my_stage.h"
#include "stage/video_capture_port.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/option_data.h"
#include "ui/events/option_values.h"
#include "ui/events/options_sound_case.h"
#include "ui/events/options_switch_case.h"

namespace vaelmoor {
namespace {

void OpenOptions() {
  for (uint32_t menu : {uint32_t{kSystemMenuDialogId}, uint32_t{kSystemMenuSecondDialogId}}) {
    if (CGUIDialog* d = FindDialog(menu); d != nullptr && d->visible) d->SetVisible(0);
  }
  CGUIDialog* options = OptionsDialog();
  if (options == nullptr) return;
  if (!options->visible) options->SetVisible(1);
  ShowSetupTab(*options, 1);
  if (CGUIRadioButton* first = options->GetRadioButton(kOptionsGameTab)) first->SetChecked(1, 1, 0);
  SnapshotOptionValues();
  options->Refresh();
  options->focus = 1;
}

void CancelOptions() {
  if (CGUIDialog* options = OptionsDialog(); options != nullptr && options->visible)
    options->SetVisible(0);
  // The boxes must be restored before SendAllOptions, which reads them; the other order would send
  // the states being given up.
  RestoreOptionSnapshot();
  SendAllOptions();
}

// The yes of the save question.
void SaveOptions(GuiEvent& event) {
  SaveOptionData();
  if (CGUIDialog* options = OptionsDialog(); options != nullptr && options->visible)
    options->SetVisible(0);
  HideOwnerDialogResetHover(event.control);
}

// During a capture the notice is shown, but the preset is stored all the same.
void ChoosePreset(uint32_t id) {
  if (GetVideoCapturePort().IsCapturing()) AddTextNotice(1014007, 255, 255, 255, 1600);
  GetOptionValues().CapturePreset = CapturePresetOf(id);
}

void ShowCaptureIndicator() {
  if (!GetVideoCapturePort().IsCapturing()) return;
  if (CGUIDialog* indicator = FindDialog(kVideoCaptureInfoDialogId))
    indicator->SetVisible(OptionBoxChecked(kOptionsCaptureIndicatorCheck) ? 1 : 0);
}

}  // namespace

// Radio 17042 is 17042 - 17040 = index 2, preset 15. An id outside the range returns the current
// preset, so storing the result changes nothing.
int32_t CapturePresetOf(uint32_t radioId) {
  static constexpr int32_t kPresets[] = {2, 7, 15, 16, 12, 13};
  if (radioId < kOptionsFirstCaptureRadio || radioId > kOptionsLastCaptureRadio)
    return GetOptionValues().CapturePreset;
  return kPresets[radioId - kOptionsFirstCaptureRadio];
}

// A box that is missing counts as unchecked and is sent as such. Each call also rewrites the
// switch's option value or flag.
void SendAllOptions() {
  OnServerOptionCheck(6);
  OnServerOptionCheck(5);
  OnServerOptionCheck(1);
  OnServerOptionCheck(3);
  OnMessengerOptionCheck();
  OnServerOptionCheck(2);
  // The messenger hears again of switches 0 to 3 and 9 only.
  for (uint16_t index = 0; index < 7; ++index)
    OnOptionFlagCheck(index, kOptionsServerSwitch0Check + index, index <= 3);
  OnOptionFlagCheck(7, kOptionsServerSwitch7Check, false);
  OnOptionFlagCheck(8, kOptionsServerSwitch8Check, false);
  OnOptionFlagCheck(9, kOptionsServerSwitch9Check, true);
}

bool OptionsDialogCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kSystemMenuGameSettingButton:
      OpenOptions();
      break;
    case kOptionsGameTab:
    case kOptionsGraphicsTab:
    case kOptionsCaptureTab:
      // The page number is the radio id's distance from the dialog id, so these ids must keep
      // their spacing.
      if (CGUIDialog* options = OptionsDialog())
        ShowSetupTab(*options, static_cast<int32_t>(event.id - kOptionsDialogId));
      break;
    case kOptionsOkButton:
      ShowTextBox(1013004, 37810);
      break;
    case kOptionsCancelButton:
      CancelOptions();
      break;
    case 37811:
      SaveOptions(event);
      break;
    case kOptionsCaptureIndicatorCheck:
      ShowCaptureIndicator();
      break;
    default:
      if (event.id >= kOptionsFirstCaptureRadio && event.id <= kOptionsLastCaptureRadio)
        ChoosePreset(event.id);
      break;
  }
  return true;
}

}  // namespace vaelmoor
