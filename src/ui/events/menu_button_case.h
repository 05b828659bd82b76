#pragma once

#include <cstdint>

#include "gui/menu_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// Set by whoever keeps the information window from following the menu button once; the menu
// button clears it. Main thread.
struct MenuButtonState {
  uint8_t HideSuppress = 0;
};

MenuButtonState& GetMenuButtonState();

// The menu button 29110: the information window and the system menu toggle together. Main
// thread.
class MenuButtonCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = kInfoSettingButton;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
