/*
 * Hands the entered count and the stored sale to SellCounted.
 */
#include "ui/events/shop_sale_count.h"

#include "ui/events/number_entry_case.h"

namespace vaelmoor {

NumberEntryEnd ShopSaleCount::OnNumberEntered(std::u16string_view text) {
  return SellCounted(sale_, text);
}

}  // namespace vaelmoor
