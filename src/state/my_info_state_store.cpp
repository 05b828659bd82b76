// The store prices: characters with 150 fame or more pay less for items marked as discountable.

#include <cstdint>
#include <cstring>

#include "gui/shop_trade_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr size_t kStoreAt = 4;
constexpr size_t kEnabledAt = 8;
constexpr size_t kItemAt = 10;
constexpr size_t kDiscountAt = 24;

// Whether an enabled store-item record of the current store marks the item as discountable.
bool IsDiscounted(int32_t itemId) {
  for (const auto& [key, row] : CreateAndLoad(g_pNpcStoreItemTbl).Records()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    int32_t store = 0;
    int32_t item = 0;
    std::memcpy(&store, bytes + kStoreAt, 4);
    std::memcpy(&item, bytes + kItemAt, 4);
    if (bytes[kEnabledAt] != 0 && store == CurrentStoreId && item == itemId &&
        bytes[kDiscountAt] != 0)
      return true;
  }
  return false;
}

int64_t FamePercent(int32_t fame) {
  if (fame >= 6000) return 10;
  if (fame >= 4000) return 8;
  if (fame >= 2500) return 7;
  if (fame >= 1800) return 6;
  if (fame >= 1200) return 5;
  if (fame >= 800) return 4;
  if (fame >= 500) return 3;
  if (fame >= 300) return 2;
  return 1;
}

}  // namespace

int64_t MyInfoState::GetStorePrice(int64_t price, int32_t itemId) const {
  const int32_t fame = Character().fame;
  if (fame < 150 || !IsDiscounted(itemId)) return price;
  return price - price * FamePercent(fame) / 100;
}

}  // namespace vaelmoor
