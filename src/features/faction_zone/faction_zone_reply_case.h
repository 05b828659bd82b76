#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes-reply 37615 of the faction zone's leave question (kind 37614): the player's part ends
// (the side's result notice and, on theme 15, the move home), the event is reset and the box
// closes. Main thread.
class FactionZoneReplyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 37615;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
