#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes of the special-map question (kind 37523): the checks of the own player, the map move
// to the special map and the return point kept for the way back. Main thread.
class SpecialMapCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 37026;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
