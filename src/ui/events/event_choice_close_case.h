#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// Cancel of the two event choice windows (both 24100): 70324 closes the first, 70360 the
// second, when it is shown, removing the window's non-fixed controls with the pressed button
// among them; the toolkit keeps a removed control alive until its event returns. Main thread.
class EventChoiceCloseCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70324, 70360};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
