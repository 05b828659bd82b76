#pragma once

#include <cstdint>

#include "gui/cash_buy_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The cash shop's gift dialog 70100: the recipient's name check, the gift of the cart or of the
// limited-edition package, the cancel, and the two close buttons of the shop's web-page frame
// 70135. Main thread.
// The shown web-page frame 70135 hidden and the shop's current category selected again; false
// while the frame is hidden.
bool CloseCashShopWebPage();

class CashGiftCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kCashGiftOkButton, kCashGiftCancelButton,
                                      kCashGiftCheckButton, kCashLoadingCloseButton,
                                      kCashLoadingOkButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
