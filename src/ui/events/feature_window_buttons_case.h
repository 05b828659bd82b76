#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes 71913 of the TraGr event's join question. Main thread.
class FeatureWindowButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71913};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
