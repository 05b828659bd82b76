#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes-replies of the inventory's item questions (37748, 38056, 38061) and the cash shop's
// notice (37940), the run-user event's start button (49076) with its yes (49078), its list
// button (49079) and the list's close button (49081). Main thread.
class ConfirmationRepliesCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37748, 38056, 38061, 37940, 49076, 49078, 49079, 49081};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
