#pragma once

// Installed while it lives; answers `popup` (null: no popup built) and records the shop's
// purchase or sale the popup was told to answer.

#include <vector>

#include "gui/input_popup_port.h"

namespace vaelmoor::test {

class InputPopupPortFake final : public InputPopupPort {
 public:
  InputPopupPortFake() { SetInputPopupPort(this); }
  ~InputPopupPortFake() override { SetInputPopupPort(nullptr); }
  InputPopupPortFake(const InputPopupPortFake&) = delete;
  InputPopupPortFake& operator=(const InputPopupPortFake&) = delete;

  CGUIDialog* InputPopupDialog() override { return popup; }
  void AnswerShopPurchase(const ShopPurchaseRecord& purchase) override {
    purchases.push_back(purchase);
  }
  void AnswerShopSale(const ItemDragRef& sale) override { sales.push_back(sale); }
  void AnswerDropQuantity() override { ++drop_answers; }

  CGUIDialog* popup = nullptr;
  std::vector<ShopPurchaseRecord> purchases;
  std::vector<ItemDragRef> sales;
  int drop_answers = 0;
};

}  // namespace vaelmoor::test
