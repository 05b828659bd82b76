#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIControl;

// The shout windows' send buttons: the typed line (at most 200 bytes in the service code page)
// goes out by the shout item the window was opened with, 250 through the field link's shout
// check or 378 as it is, and the window closes empty. Refused while a chat ban runs, while a
// shout is still pending, with no text (1010057) or a filtered word (red 1043030, the text is
// kept). 24306's window also needs its item slot filled (210001) and sends that slot's cell.
// Main thread.
void OnShoutSend(CGUIControl* control);
void OnShoutSendWithSlot(CGUIControl* control);

// The two shout windows' send (24302, 24306) and cancel (24303, 24307) buttons; a cancel empties
// the window's line, forgets its item and closes it. Main thread.
class ShoutPanelCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {24302, 24303, 24306, 24307};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
