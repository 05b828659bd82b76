#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The OK buttons of the gt_ event's join question (71099, of box kind 71098) and of its withdraw
// question (71101, of kind 71100). While the event's join can be answered (state 1) they send
// the join or the withdrawal; the join's OK at another time says so in a box of its own. The
// question's box then closes unless a box took its place. Main thread.
class GtJoinButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71099, 71101};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
