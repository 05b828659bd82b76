#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes 71913 of the TraGr event's join question (box kind 71912): the event, while it exists,
// takes the confirmation, and the box closes. Main thread.
class TraGrJoinCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71913};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
