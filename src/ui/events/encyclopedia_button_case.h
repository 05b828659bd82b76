#pragma once

#include <cstdint>

#include "gui/menu_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The information window's encyclopedia button 29126: the own state is asked for interface
// mode 4, except on the cross-server war maps (box 1065207). Main thread.
class EncyclopediaButtonCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = kInfoEncyclopediaButton;
  static constexpr int32_t kEncyclopediaMode = 4;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
