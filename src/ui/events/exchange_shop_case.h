#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The exchange shops' buttons: the shops that buy at once, the three that ask first (buy,
// the box's confirm and the shop's close) and the trade dialog's pending entry. Main thread.
class ExchangeShopCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70376, 70418, 70423, 70428, 70798, 70922, 70943,
                                      71066, 71079, 71094, 71601, 71620, 70346, 70368,
                                      70380, 70350, 70372, 70384, 70347, 70369, 70381};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
