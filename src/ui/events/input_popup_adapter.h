#pragma once

#include "gui/input_popup_port.h"

namespace vaelmoor {

// The second short-number entry, dialog 33000, once the system dialogs are built.
class InputPopupAdapter final : public InputPopupPort {
 public:
  CGUIDialog* InputPopupDialog() override;
  // The popup's answer becomes the NPC shop's count: a purchase or a sale.
  void AnswerShopPurchase(const ShopPurchaseRecord& purchase) override;
  void AnswerShopSale(const ItemDragRef& sale) override;
  // The held item dropped by the count entered.
  void AnswerDropQuantity() override;
};

}  // namespace vaelmoor
