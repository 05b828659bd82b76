#pragma once

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The login and character-selection edit boxes (30004, 30005, 30011) and the one-time-code box
// (71686): Enter submitted in one of them is the login chapter's Enter key; any other event of
// these controls does nothing. The login dialog's start button (30001) sends the login while
// none is pending. Main thread.
class LoginKeyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {30001, 30004, 30005, 30011, 71686};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
