/*
 * Runs the bottom buttons of the key configuration window through the key configuration port.
 * Every handler first returns a held action to its group, so a reload, clear or load of defaults
 * starts with nothing held.
 */
#include "ui/events/key_config_buttons_case.h"

#include "gui/key_config_ids.h"
#include "gui/key_config_port.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// Save and close show the same text; the box kind, 37544 or 37545, tells their answers apart.
constexpr int32_t kKeyConfigQuestion = 160400;

// The held action goes back into its group before any button's own work.
KeyConfigPort& SortPendingKeyGroup() {
  KeyConfigPort& keys = GetKeyConfigPort();
  keys.ReturnHeldActionToItsGroup();
  return keys;
}

}  // namespace

void OnKeyConfigSave() {
  SortPendingKeyGroup();
  ShowTextBox(kKeyConfigQuestion, 37544);
}

void OnKeyConfigCancel() {
  SortPendingKeyGroup().ReloadKeyConfigFromLive();
}

void OnKeyConfigClearAll() {
  SortPendingKeyGroup().ClearPage();
}

void OnKeyConfigDefaults() {
  SortPendingKeyGroup().LoadDefaults();
}

void OnKeyConfigClose() {
  SortPendingKeyGroup();
  ShowTextBox(kKeyConfigQuestion, 37545);
}

bool KeyConfigButtonsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kKeyConfigSaveButton:
      OnKeyConfigSave();
      break;
    case kKeyConfigCancelButton:
      OnKeyConfigCancel();
      break;
    case kKeyConfigClearButton:
      OnKeyConfigClearAll();
      break;
    case kKeyConfigDefaultsButton:
      OnKeyConfigDefaults();
      break;
    // Of the five registered ids only close is left here; a newly registered id without its own
    // case would also close.
    default:
      OnKeyConfigClose();
      break;
  }
  return true;
}

}  // namespace vaelmoor
