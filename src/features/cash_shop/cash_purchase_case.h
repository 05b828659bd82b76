#pragma once

#include <cstdint>

#include "gui/cash_buy_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The buy and cancel buttons of the four dialogs with id 70000 (the cash shop's purchase dialog,
// the two cash-item buy dialogs and the recommended-item buy dialog), told apart by which is
// shown, and the two partner buttons that do nothing. Main thread.
class CashPurchaseCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kCashBuyOkButton, kCashBuyCancelButton,
                                      kCashBuyPartnerPortalButton,
                                      kCashBuySecondPartnerPortalButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
