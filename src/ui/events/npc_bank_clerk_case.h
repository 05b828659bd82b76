#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The bank clerk's store button: the NPC dialog closes, the storage window opens (or closes)
// and the inventory stands beside it on its first tab. Main thread.
class NpcBankClerkCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 49011;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
