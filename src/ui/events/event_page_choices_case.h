#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The event dialog's choice radios beside the mark-trade list 49237 (49239-49242) and the FT
// list 49224 (49226-49229), and the pages' hint buttons 49231, 49072 and 49075. Main thread.
class EventPageChoicesCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {49239, 49240, 49241, 49242, 49226, 49227,
                                      49228, 49229, 49231, 49072, 49075};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
