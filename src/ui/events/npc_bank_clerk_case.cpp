/*
 * Turns a press in the NPC conversation into the bank view: it hides the pressed control's dialog,
 * toggles the storage window, lays the inventory out and picks a voice line. The clerk's NPC
 * number travels in the pressed button's userValue1. Each step tolerates a missing control, player
 * state or slider, and the event counts as handled in all cases.
 */
#include "ui/events/npc_bank_clerk_case.h"

#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "platform/crt_random.h"
#include "stage/gui_dispatch_port.h"
#include "state/my_info_state.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/option_values.h"

namespace vaelmoor {

// Any `line` other than 0 gives the second file. An NPC without a voice gets an empty string and
// not null, so the caller can test the first character directly.
const char* BankClerkVoiceFile(int32_t npc_id, int32_t line) {
  const bool first = line == 0;
  switch (npc_id) {
    case 4213005:
      return first ? "sound/voice/moungju_bankclerk_1.mp3" : "sound/voice/moungju_bankclerk_2.mp3";
    case 4214005:
      return first ? "sound/voice/chungum_bankclerk_1.mp3" : "sound/voice/chungum_bankclerk_2.mp3";
    case 4215005:
      return first ? "sound/voice/yeongrim_bankclerk_1.mp3"
                   : "sound/voice/yeongrim_bankclerk_2.mp3";
    case 4218005:
      return first ? "sound/voice/hanya_miho_1.mp3" : "sound/voice/hanya_miho_2.mp3";
    default:
      return "";
  }
}

bool NpcBankClerkCase::OnGuiEvent(GuiEvent& event) {
  // A control that is not a CGUIButton gives NPC 0, which has no voice line; the windows still
  // open.
  const auto* button = dynamic_cast<const CGUIButton*>(event.control);
  const int32_t npc = button != nullptr ? button->userValue1 : 0;
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->mouseOver = 0;
    event.control->dialog->SetVisible(0);
  }
  if (g_pMyInfoState != nullptr) g_pMyInfoState->TogglePocketDialog();
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.SetVisible(1);
  if (const CGUIRadioButton* list = inventory.GetRadioButton(kInventoryExtendedSlotsTab);
      list != nullptr && list->checked != 0)
    GetGuiDispatchPort().UpdateInventoryControls();
  if (CGUIRadioButton* first = inventory.GetRadioButton(kInventoryBasicSlotsTab))
    first->SetChecked(1, 1, 0);
  // The right edge lands at x 316 whatever the window's width: a width of 250 gives x 66.
  inventory.SetLocation(316 - inventory.width, 150);
  inventory.UpdateRect();
  inventory.Refresh();
  const CGUISlider* slider = OptionSlider(kOptionsMusicSlider);
  const int32_t volume = slider != nullptr ? slider->current : 0;
  // The voice entry is given the line and plays nothing (it always answers 1).
  if (g_pMSound == nullptr) return true;
  if (const char* file = BankClerkVoiceFile(npc, CrtRand() % 2); file[0] != '\0')
    SoundAlwaysTrue(0, file, static_cast<uint32_t>(volume), 0);
  return true;
}

}  // namespace vaelmoor
