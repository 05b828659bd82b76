#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes-replies of two inventory item questions (37748 uses the cell its box kept, 38056 the
// cell of the tier question) and of the stage keys' steering stop (37625). Main thread.
class ConfirmationRepliesCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37748, 38056, 37625};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
