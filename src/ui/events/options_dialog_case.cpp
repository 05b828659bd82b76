#include "ui/events/options_dialog_case.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "stage/my_stage.h"
#include "stage/video_capture_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/option_data.h"
#include "ui/events/option_values.h"
#include "ui/events/options_sound_case.h"
#include "ui/events/options_switch_case.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kCaptureIndicator = 17047;

void OpenOptions() {
  for (uint32_t menu : {uint32_t{kSystemMenuDialogId}, uint32_t{kSystemMenuSecondDialogId}}) {
    if (CGUIDialog* d = FindDialog(menu); d != nullptr && d->visible) d->SetVisible(0);
  }
  CGUIDialog* options = OptionsDialog();
  if (options == nullptr) return;
  if (!options->visible) options->SetVisible(1);
  ShowSetupTab(*options, 1);
  if (CGUIRadioButton* first = options->GetRadioButton(17027)) first->SetChecked(1, 1, 0);
  SnapshotOptionValues();
  options->Refresh();
  options->focus = 1;
}

void CancelOptions() {
  if (CGUIDialog* options = OptionsDialog(); options != nullptr && options->visible)
    options->SetVisible(0);
  RestoreOptionValues();
  SendOptionSwitches();
}

// The yes of the save question.
void SaveOptions(GuiEvent& event) {
  SaveOptionData();
  if (CGUIDialog* options = OptionsDialog(); options != nullptr && options->visible)
    options->SetVisible(0);
  HideOwnerDialogResetHover(event.control);
}

void ChoosePreset(uint32_t id) {
  if (GetVideoCapturePort().IsCapturing()) AddTextNotice(1014007, 255, 255, 255, 1600);
  GetOptionValues().CapturePreset = CapturePresetOf(id);
}

void ShowCaptureIndicator() {
  if (!GetVideoCapturePort().IsCapturing()) return;
  if (CGUIDialog* indicator = FindDialog(kCaptureIndicator))
    indicator->SetVisible(OptionBoxChecked(17046) ? 1 : 0);
}

}  // namespace

int32_t CapturePresetOf(uint32_t radioId) {
  static constexpr int32_t kPresets[] = {2, 7, 15, 16, 12, 13};
  if (radioId < 17040 || radioId > 17045) return GetOptionValues().CapturePreset;
  return kPresets[radioId - 17040];
}

void SendOptionSwitches() {
  SetFieldOptionSwitch(6, 17021);
  SetFieldOptionSwitch(5, 17020);
  SetFieldOptionSwitch(1, 17002);
  SetFieldOptionSwitch(3, 17004);
  OnMessengerFlagCheck();
  SetFieldOptionSwitch(2, 17003);
  // The messenger hears again of switches 0 to 3 and 9 only.
  for (uint16_t index = 0; index < 7; ++index)
    SetServerOptionSwitch(index, 11028 + index, index <= 3);
  SetServerOptionSwitch(7, 17049, false);
  SetServerOptionSwitch(8, 17050, false);
  SetServerOptionSwitch(9, 11071, true);
}

bool OptionsDialogCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kSystemMenuGameSettingButton:
      OpenOptions();
      break;
    case 17027:
    case 17028:
    case 17029:
      if (CGUIDialog* options = OptionsDialog())
        ShowSetupTab(*options, static_cast<int32_t>(event.id - 17026));
      break;
    case 17035:
      ShowTextBox(1013004, 37810);
      break;
    case 17036:
      CancelOptions();
      break;
    case 37811:
      SaveOptions(event);
      break;
    case 17046:
      ShowCaptureIndicator();
      break;
    default:
      if (event.id >= 17040 && event.id <= 17045) ChoosePreset(event.id);
      break;
  }
  return true;
}

}  // namespace vaelmoor
