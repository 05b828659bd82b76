#pragma once

#include <cstdint>

#include "gui/cash_buy_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The limited-edition window's buy and gift buttons (70139, 70140), which fill the cash shop's
// purchase or gift dialog with the chosen package, and the reply 37618 that draws a package at
// random and shows the window. Main thread.
class LimitedEditionButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kLimitedEditionBuyButton, kLimitedEditionGiftButton, 37618};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
