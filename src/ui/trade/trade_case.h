#pragma once

#include <cstdint>

#include "gui/shop_window_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The trade's buttons: ready (148), accept (149, once both sides are ready and only while the
// money it leaves stays below the ceiling) and cancel (150, which also closes the window). Main
// thread.
class TradeCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kTradeReadyButton, kTradeOkButton, kTradeCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
