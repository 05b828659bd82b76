#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes-replies of two inventory item questions (37748 uses the cell its box kept, 38056 the
// cell of the tier question), of the stage keys' steering stop (37625), of the cash shop's
// prepared request (37561), of the pet sale (37577) and of the character-slot ticket (37938).
// Main thread.
class ConfirmationRepliesCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37748, 38056, 37625, 37561, 37577, 37938};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
