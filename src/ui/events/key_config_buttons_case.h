#pragma once

#include <cstdint>

#include "gui/key_config_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The key configuration window's five bottom buttons: each first sorts the group whose binding
// changed last, then save and close ask (boxes 37544 and 37545), cancel reloads the live
// bindings, clear empties the page and the base button loads the defaults. Main thread.
class KeyConfigButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kKeyConfigSaveButton, kKeyConfigCancelButton,
                                      kKeyConfigClearButton, kKeyConfigDefaultsButton,
                                      kKeyConfigCloseButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

void OnKeyConfigSave();
void OnKeyConfigCancel();
void OnKeyConfigClearAll();
void OnKeyConfigDefaults();
void OnKeyConfigClose();

}  // namespace vaelmoor
