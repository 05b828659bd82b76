#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The answer buttons of the questions that other players' requests ask: the trade's yes and no
// (37002, 37003), the party invitation's yes and no (37004, 37005) and the duel's yes (37006).
// The box closes first; each answer goes to the field server. Main thread.
class PlayerRequestReplyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37002, 37003, 37004, 37005, 37006};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
