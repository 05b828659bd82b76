#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The item service window's start button (800014): the preamble (the player's state counter,
// the held item dropped back), then the rule of the active mode, which refuses, asks, sends one
// request, hands over to another window or starts a work. Main thread.
class CaptionsStartCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 800014;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
