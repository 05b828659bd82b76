#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The item option check windows 70200 and 70210: the check of the placed item, the slot
// cleared, and the confirmed requests. Main thread.
class OptionCheckWindowsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70203, 70204, 70214, 70205, 70215, 70213};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
