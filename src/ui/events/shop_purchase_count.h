#pragma once

#include <cstdint>
#include <string_view>

#include "gui/shop_state.h"
#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor {

// The NPC shop's count box answer: the purchase (NPC, item, unit price) it was opened for,
// bought by the entered count. Main thread.
class ShopPurchaseCount final : public NumberEntryAnswer {
 public:
  explicit ShopPurchaseCount(const ShopPurchaseRecord& purchase) : purchase_(purchase) {}
  NumberEntryEnd OnNumberEntered(std::u16string_view text) override;
  uint32_t ShopStep() const override { return 1; }

 private:
  ShopPurchaseRecord purchase_;
};

}  // namespace vaelmoor
