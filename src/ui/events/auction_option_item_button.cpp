/*
 * Turns a buy button's control id into an option item id and hands that to the cash shop port.
 */
#include "ui/events/auction_option_item_button.h"

#include "gui/cash_shop_port.h"
#include "ui/dialogs/auction_dialogs.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kFirstOptionButton = kAuctionPeriodBuyButton;
constexpr uint32_t kOptionButtons = 5;
constexpr int32_t kFirstOptionItem = 8990152;

// The option item of a button; 0 for other ids.
int32_t OptionItemOf(uint32_t controlId) {
  // The lower bound comes first because the subtraction is unsigned. Button ids lie two apart, so
  // 70729 has offset 4, k 2 and item 8990154.
  if (controlId < kFirstOptionButton || (controlId - kFirstOptionButton) % 2 != 0) return 0;
  const uint32_t k = (controlId - kFirstOptionButton) / 2;
  return k < kOptionButtons ? kFirstOptionItem + static_cast<int32_t>(k) : 0;
}

}  // namespace

void OnAuctionOptionItemButton(uint32_t controlId) {
  const int32_t item = OptionItemOf(controlId);
  if (item == 0) return;
  GetCashShopPort().OfferAuctionOptionItem(item);
}

}  // namespace vaelmoor
