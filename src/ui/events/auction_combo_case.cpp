/*
 * Routes combo box changes by control id. The two named combos have their own handlers, any other
 * id is passed on to the sell option handler, and the result is true either way.
 */
#include "ui/events/auction_combo_case.h"

#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/auction_list_handlers.h"
#include "ui/events/auction_tab_handlers.h"

namespace vaelmoor {

bool AuctionComboCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kAuctionBuyGroupCombo:
      OnGroupComboChanged();
      break;
    case kRecycleCategoryCombo:
      OnRecycleCategoryChanged();
      break;
    default:
      OnAuctionSellOptionCombo(event.id);
  }
  return true;
}

}  // namespace vaelmoor
