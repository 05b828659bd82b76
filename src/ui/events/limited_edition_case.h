#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The limited-edition window's buy and gift buttons, which fill the cash shop's purchase or gift
// dialog with the chosen package; the reply that draws a package at random and shows the window;
// and the item option check windows 70200 and 70210. Main thread.
class LimitedEditionCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70139, 70140, 37618, 70203, 70204,
                                      70214, 70205, 70215, 70213};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
