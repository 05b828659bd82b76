/*
 * Passes the held purchase and the entered text to BuyCounted and returns its result unchanged.
 */
#include "ui/events/shop_purchase_count.h"

#include "ui/events/number_entry_case.h"

namespace vaelmoor {

NumberEntryEnd ShopPurchaseCount::OnNumberEntered(std::u16string_view text) {
  return BuyCounted(purchase_, text);
}

}  // namespace vaelmoor
