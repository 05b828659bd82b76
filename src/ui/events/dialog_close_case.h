#pragma once

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The common close button (id 1 in many dialogs): clears the hovered control and the keyboard
// focus, hides the button's dialog and removes its run-time controls; nothing is refreshed.
class DialogCloseCase final : public GuiEventHandler {
 public:
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
