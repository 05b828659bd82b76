#pragma once

#include <cstdint>

#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The options dialog's switches that apply the moment they change (server, field, messenger and
// client-side switches, the screen mode and resolution radios) and the system menus' help,
// current-map and exit buttons. Main thread.
class OptionsSwitchCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kOptionsServerSwitch0Check,  kOptionsServerSwitch1Check, kOptionsServerSwitch2Check,
      kOptionsServerSwitch3Check,  kOptionsServerSwitch4Check, kOptionsServerSwitch5Check,
      kOptionsServerSwitch6Check,  kOptionsServerSwitch9Check, kOptionsServerSwitch7Check,
      kOptionsServerSwitch8Check,  kOptionsFieldOption1Check,  kOptionsFieldOption2Check,
      kOptionsFieldOption3Check,   kOptionsFieldOption5Check,  kOptionsFieldOption6Check,
      kOptionsMessengerCheck,      kOptionsScreenEffectCheck,  kOptionsFlagCheck,
      kOptionsFullScreenRadio,     kOptionsWindowedRadio,      kOptionsFirstResolutionRadio,
      kOptionsResolutionRadio1,    kOptionsResolutionRadio2,   kOptionsResolutionRadio3,
      kOptionsLastResolutionRadio, kSystemMenuHelpButton,      kSystemMenuExitButton,
      kSystemMenuGameEndButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Field message 417 with the switch's index and check box `id`'s state; unless told otherwise
// the messenger hears of it while the chat room window is open.
void OnOptionFlagCheck(uint16_t index, uint32_t id, bool tell_messenger = true);
// Server switches 7 and 8 (check boxes 17049, 17050), their states kept in u8 flags.
void OnOptionSetting7();
void OnOptionSetting8();
// The field switches of check boxes 17002, 17003, 17004, 17020 and 17021: field message 218 with
// (option, 0) when the box is checked, (option, 1) when it is not; options 1, 2, 3, 5 and 6
// (another does nothing).
void OnServerOptionCheck(uint16_t option);
// Check box 17048: the screen effects' flag and its option value; nothing is sent.
void OnChatOptionCheck();
// Radios 17010 and 17011: the device ends in full screen or in a window (it is reset either way).
void OnFullScreenRadio();
void OnWindowedRadio();
// Messenger message 3608 with the flag of box 17005 (0 checked, 1 not).
void OnMessengerOptionCheck();
// Resolution radio k (17055 + k): applied when it fits the desktop, else refused and the
// previous resolution and its radio come back.
void OnResolutionRadioButton(int32_t k);
// The new screen size fits the display, counted from the virtual desktop's origin to the
// display's far edge (true when the display's size is unknown).
bool ResolutionFitsDisplay();
void OnSystemMenuInfoButton();
void OnMapExitRequest();

}  // namespace vaelmoor
