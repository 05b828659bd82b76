#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The inventory's and the skill window's cases with work of their own: the cash storage button
// (11035), the offer panel button (11059) and the skill rows' confirmation (12120 to 12126).
// Main thread.
class InventoryWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {11035, 11059, 12120, 12121, 12122,
                                      12123, 12124, 12125, 12126};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The skill-window row button whose confirmation (kind 37076) is pending; 0 none.
int32_t& PendingSkillRowButton();

}  // namespace vaelmoor
