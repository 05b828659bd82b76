#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The bank clerk's store button: the NPC dialog closes, the storage window opens (or closes)
// and the inventory stands beside it on its first tab; the clerk says one of its two lines.
// Main thread.
class NpcBankClerkCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 49011;
  bool OnGuiEvent(GuiEvent& event) override;
};

// The clerk's voice line for NPC `npc_id`, the first or second (`line` 0 or 1); "" for an NPC
// without one.
const char* BankClerkVoiceFile(int32_t npc_id, int32_t line);

}  // namespace vaelmoor
