/*
 * Applies the options dialog's switches the moment they are clicked and answers the system menus'
 * help, map exit and game end buttons. OnGuiEvent maps a control id to a handler; a switch handler
 * reads the box's new state, records it as an option value or flag and, for server switches, sends
 * it to the field server or the messenger. SendAllOptions calls the same handlers without a click,
 * so they take the state from the dialog and not from the event.
 */
#include "ui/events/options_switch_case.h"

#include "core/screen_size.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/system_info.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/option_values.h"
#include "ui/events/resolution_relayout.h"

namespace vaelmoor {
namespace {

// The switch messages go without a send serial.
void SendField(uint16_t type, uint16_t a, uint16_t b) {
  // A 16-byte message with both values little-endian at its end: a = 3, b = 1 puts 03 00 01 00 in
  // bytes 12 to 15.
  auto m = NewUnnumberedFieldMessage<16>(type);
  PutLe16(m.data() + 12, a);
  PutLe16(m.data() + 14, b);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void SetOptionSetting(int32_t line, int32_t value) {
  if (line > 0) GetOptionValues().OptionSetting[static_cast<size_t>(line)] = value;
}

// Full screen passes true: the flag is set to windowed and the toggle turns it round. Without a
// device only the option value is stored, 0 for full screen and 1 for a window.
void SetScreenMode(bool windowedBefore, int32_t value) {
  if (g_pRenderDevice != nullptr) {
    // The toggle flips the flag and resets the device, so the flag is set to the other mode.
    g_pRenderDevice->SetWindowed(windowedBefore);
    g_pRenderDevice->ToggleFullscreen();
  }
  SetOptionSetting(kOptionLineScreenMode, value);
}

// Field message 218 with (code, 0) when box `id` is checked, (code, 1) when it is not.
void SendFieldSwitch(uint16_t code, uint32_t id) {
  const bool checked = OptionBoxChecked(id);
  // The message and the option value are opposites: a checked box sends 0 and stores 1.
  SendField(218, code, checked ? 0 : 1);
  SetOptionSetting(OptionLineOfFieldSwitch(code), checked ? 1 : 0);
}

void AskExit(GuiEvent& event) {
  // Hover and focus are dropped before the dialog is hidden, so they do not stay on a control no
  // longer shown.
  GUIHoverControl = nullptr;
  if (event.control != nullptr) {
    CGUIDialog::ClearFocus();
    if (event.control->dialog != nullptr) event.control->dialog->SetVisible(0);
  }
  ShowTextBox(100031, 17024);
}

}  // namespace

void OnOptionFlagCheck(uint16_t index, uint32_t id, bool tell_messenger) {
  const bool checked = OptionBoxChecked(id);
  OptionValues& v = GetOptionValues();
  if (index == 7)
    v.Switch7Flag = checked ? 1 : 0;
  else if (index == 8)
    v.Switch8Flag = checked ? 1 : 0;
  else
    SetOptionSetting(OptionLineOfServerSwitch(index), checked ? 1 : 0);
  SendField(417, index, checked ? 1 : 0);
  if (tell_messenger && IsDialogVisible(kChatRoomDialogId)) GetMessengerServer().SendMyInfo();
}

void OnOptionSetting7() {
  OnOptionFlagCheck(7, kOptionsServerSwitch7Check);
}

void OnOptionSetting8() {
  OnOptionFlagCheck(8, kOptionsServerSwitch8Check);
}

void OnServerOptionCheck(uint16_t option) {
  switch (option) {
    case 1:
      return SendFieldSwitch(1, kOptionsFieldOption1Check);
    case 2:
      return SendFieldSwitch(2, kOptionsFieldOption2Check);
    case 3:
      return SendFieldSwitch(3, kOptionsFieldOption3Check);
    case 5:
      return SendFieldSwitch(5, kOptionsFieldOption5Check);
    case 6:
      return SendFieldSwitch(6, kOptionsFieldOption6Check);
    default:
      return;
  }
}

void OnChatOptionCheck() {
  OptionValues& v = GetOptionValues();
  v.ScreenEffectFlag = OptionBoxChecked(kOptionsScreenEffectCheck) ? 1 : 0;
  SetOptionSetting(kOptionLineChatOption, v.ScreenEffectFlag);
}

void OnFullScreenRadio() {
  SetScreenMode(true, 0);
}

void OnWindowedRadio() {
  SetScreenMode(false, 1);
}

void OnMessengerOptionCheck() {
  const bool checked = OptionBoxChecked(kOptionsMessengerCheck);
  uint8_t m[4] = {};
  // Byte 2 belongs to this box; OnMessengerOption2Check uses byte 3 of the same message.
  m[2] = checked ? 0 : 1;
  GetMessengerServer().SendCopyMsg<3608>(m);
  SetOptionSetting(kOptionLineMessenger, checked ? 1 : 0);
}

// With desktop.x = 1920 and a width of 1280, the widest screen that fits is 3200.
bool ResolutionFitsDisplay() {
  const DesktopSize desktop = GetDesktopSize();
  if (desktop.width <= 0 || desktop.height <= 0) return true;
  return GetScreenWidth() <= desktop.width + desktop.x &&
         GetScreenHeight() <= desktop.height + desktop.y;
}

void OnResolutionRadioButton(int32_t k) {
  OptionValues& v = GetOptionValues();
  v.PreviousResolutionIndex = ResolutionIndex;
  // The index changes before the test, since ResolutionFitsDisplay is given no size and asks for
  // the current one.
  ResolutionIndex = k;
  SetOptionSetting(kOptionLineResolution, k);
  if (ResolutionFitsDisplay()) {
    RelayoutAfterResolutionChange();
    return;
  }
  ShowTextBox(1044049);
  ResolutionIndex = v.PreviousResolutionIndex;
  SetOptionSetting(kOptionLineResolution, v.PreviousResolutionIndex);
  if (CGUIDialog* d = OptionsDialog()) {
    if (CGUIRadioButton* r = d->GetRadioButton(kOptionsFirstResolutionRadio +
                                               static_cast<uint32_t>(ResolutionIndex)))
      r->SetChecked(1, 1, 0);
  }
}

void OnSystemMenuInfoButton() {
  for (uint32_t auction : {70692u, 70712u, 70773u})
    if (IsDialogVisible(auction)) return;
  ShowTextBox(1010002);
}

void OnMapExitRequest() {
  auto m = NewUnnumberedFieldMessage<FieldMsg748>();
  m.SetTheme(static_cast<uint32_t>(CurrentTheme())).SetStage(static_cast<uint32_t>(CurrentStage()));
  GetFieldServer().SendPacket(m.data(), FieldMsg748::kSize);
}

bool OptionsSwitchCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  // The index is the distance from the first id, so the ids of switches 0 to 6 must stay
  // consecutive; 7, 8 and 9 are dispatched singly below.
  if (id >= kOptionsServerSwitch0Check && id <= kOptionsServerSwitch6Check) {
    OnOptionFlagCheck(static_cast<uint16_t>(id - kOptionsServerSwitch0Check), id);
  } else if (id >= kOptionsFirstResolutionRadio && id <= kOptionsLastResolutionRadio) {
    OnResolutionRadioButton(static_cast<int32_t>(id - kOptionsFirstResolutionRadio));
  } else {
    switch (id) {
      case kOptionsServerSwitch9Check:
        OnOptionFlagCheck(9, id);
        break;
      case kOptionsServerSwitch7Check:
        OnOptionSetting7();
        break;
      case kOptionsServerSwitch8Check:
        OnOptionSetting8();
        break;
      case kOptionsFieldOption1Check:
        OnServerOptionCheck(1);
        break;
      case kOptionsFieldOption2Check:
        OnServerOptionCheck(2);
        break;
      case kOptionsFieldOption3Check:
        OnServerOptionCheck(3);
        break;
      case kOptionsFieldOption5Check:
        OnServerOptionCheck(5);
        break;
      case kOptionsFieldOption6Check:
        OnServerOptionCheck(6);
        break;
      case kOptionsMessengerCheck:
        OnMessengerOptionCheck();
        break;
      case kOptionsScreenEffectCheck:
        OnChatOptionCheck();
        break;
      case kOptionsFlagCheck:
        // Nothing is sent for this box and no option line is written.
        GetOptionValues().Flag17001 = OptionBoxChecked(id) ? 1 : 0;
        break;
      case kOptionsFullScreenRadio:
        OnFullScreenRadio();
        break;
      case kOptionsWindowedRadio:
        OnWindowedRadio();
        break;
      case kSystemMenuHelpButton:
        OnSystemMenuInfoButton();
        break;
      case kSystemMenuExitButton:
        OnMapExitRequest();
        break;
      case kSystemMenuGameEndButton:
        AskExit(event);
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace vaelmoor
