/*
 * Joins the chat window port to the chat layout, the fade code and the UI state, and holds no
 * state itself. The two option queries read the live controls, so they follow what is checked at
 * the moment of the call.
 */
#include "ui/dialogs/chat_window_adapter.h"

#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/chat_window.h"
#include "ui/game_ui_settings.h"
#include "ui/ui_state.h"

namespace vaelmoor {

void ChatWindowAdapter::ResizeChatWindow(int32_t pixels) {
  GetChatDialogs().ResizeChatWindow(pixels);
}

bool ChatWindowAdapter::ChatShowOption() {
  // Shown until the box exists.
  const CGUICheckBox* box = GetChatDialogs().FilterBar().GetCheckBox(kChatAlwaysShownBox);
  return box == nullptr || box->checked != 0;
}

void ChatWindowAdapter::SaveChatShowSwitch(bool shown) {
  // Set before the save, so that the settings are saved with the new value.
  GetUiState().ChatShowFlag = shown ? 1 : 0;
  SaveGameUISettings();
}

uint8_t ChatWindowAdapter::ChatTargetMode() {
  // The menu's buttons by mode: all, guild, party, whisper, alliance, master, system.
  static constexpr uint32_t kModes[] = {kChatTargetAll,     kChatTargetTab1, kChatTargetTab2,
                                        kChatTargetWhisper, kChatTargetTab4, kChatTargetTab5,
                                        kChatTargetTab6};
  const CGUIDialog& menu = GetChatDialogs().TargetMenu();
  // The first checked button decides and a missing one is passed over: with only
  // kChatTargetWhisper checked the answer is 3. With none checked it is 0, the mode for all.
  for (uint8_t mode = 0; mode < 7; ++mode)
    if (const CGUIRadioButton* r = menu.GetRadioButton(kModes[mode]); r != nullptr && r->checked)
      return mode;
  return 0;
}

void ChatWindowAdapter::ResetChatFade() {
  ActiveChatWindow().ResetFade();
}

int32_t ChatWindowAdapter::ChatFadeStep(int32_t value, int32_t maximum) {
  // Without the prefix the call would find this method and recurse without end.
  return vaelmoor::ChatFadeStep(value, maximum);
}

}  // namespace vaelmoor
