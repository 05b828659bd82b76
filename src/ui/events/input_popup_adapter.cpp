/*
 * Connects the small number-entry popup to what its count is for, by registering an answer for a
 * purchase, a sale or a drop.
 */
#include "ui/events/input_popup_adapter.h"

#include <memory>

#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/number_entry_case.h"
#include "ui/events/shop_purchase_count.h"
#include "ui/events/shop_sale_count.h"
#include "ui/ui_state.h"

namespace vaelmoor {

CGUIDialog* InputPopupAdapter::InputPopupDialog() {
  // Until the system dialogs are built the caller gets null and must test for it.
  if (!GetUiState().systemDialogsBuilt) return nullptr;
  return &GetSystemDialogs().SecondSmallInputDialog;
}

void InputPopupAdapter::AnswerShopPurchase(const ShopPurchaseRecord& purchase) {
  // The unique_ptr hands ownership of the answer object to AnswerNumberEntry.
  AnswerNumberEntry(std::make_unique<ShopPurchaseCount>(purchase));
}

void InputPopupAdapter::AnswerShopSale(const ItemDragRef& sale) {
  AnswerNumberEntry(std::make_unique<ShopSaleCount>(sale));
}

void InputPopupAdapter::AnswerDropQuantity() {
  AnswerNumberEntry(5, CountAnswer(&DropHeldItem));
}

}  // namespace vaelmoor
