#pragma once

#include <cstdint>

#include "gui/item_drag_state.h"
#include "gui/shop_state.h"

namespace vaelmoor {

class CGUIDialog;

// The input popup (kCountBoxDialogId), whose edit box kCountBoxEntry takes the focus after a
// button-up while the popup is shown. Main thread.
// Implemented by: ui/
class InputPopupPort {
 public:
  virtual ~InputPopupPort() = default;
  // Null while the popup is not built.
  virtual CGUIDialog* InputPopupDialog() = 0;
  // The popup, shown by a shop list for a count, answers that shop: its OK buys `purchase` by
  // the count entered, or sells that count of `sale`. Replaces an answer still pending.
  virtual void AnswerShopPurchase(const ShopPurchaseRecord& purchase) = 0;
  virtual void AnswerShopSale(const ItemDragRef& sale) = 0;
  // The popup, shown for the quantity of the held item to drop, drops that many.
  virtual void AnswerDropQuantity() = 0;
};

// Installed until the owner installs its own: no popup, and nothing answers a shop.
class NullInputPopupPort final : public InputPopupPort {
 public:
  CGUIDialog* InputPopupDialog() override { return nullptr; }
  void AnswerShopPurchase(const ShopPurchaseRecord&) override {}
  void AnswerShopSale(const ItemDragRef&) override {}
  void AnswerDropQuantity() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetInputPopupPort(InputPopupPort* port);
InputPopupPort& GetInputPopupPort();

}  // namespace vaelmoor
