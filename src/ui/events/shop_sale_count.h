#pragma once

#include <cstdint>
#include <string_view>

#include "gui/item_drag_state.h"
#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor {

// The NPC shop's count box answer for a sale: the item (pocket, cell) it was opened for, sold by
// the entered count. Main thread.
class ShopSaleCount final : public NumberEntryAnswer {
 public:
  explicit ShopSaleCount(const ItemDragRef& sale) : sale_(sale) {}
  NumberEntryEnd OnNumberEntered(std::u16string_view text) override;
  uint32_t ShopStep() const override { return 2; }

 private:
  ItemDragRef sale_;
};

}  // namespace vaelmoor
