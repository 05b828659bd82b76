#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's event exchange page (built into the event dialog 24100 from the count of
// the event item), the talk restart and the buttons with a question or nothing to do. Main
// thread.
class NpcEventPageCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kExchangePage = 49208;
  static constexpr uint32_t kTalkRestart = 49399;
  static constexpr uint32_t kIds[] = {kExchangePage, 49249, 49255, 49326, 49336, kTalkRestart};
  // The event item the exchange page counts, and the count that opens its list.
  static constexpr int32_t kExchangeItem = 8980060;
  static constexpr int32_t kListCount = 150;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
