#pragma once

#include <cstdint>

#include "gui/cash_buy_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// FillLimitedEditionDetails: a change of the package box 70142 fills the limited-edition window
// for the chosen package (its contents in list 70141, its name, stock and shown number) and
// moves the page strip to the box's entry. Main thread.
class LimitedEditionSelectionCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = kLimitedEditionPackageBox;
  bool OnGuiEvent(GuiEvent& event) override;
};

// The x of static 70145 for a number of `digits` digits: the number ends at the same place.
int32_t LimitedNumberX(int32_t digits);

}  // namespace vaelmoor
