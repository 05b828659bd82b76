#include "features/cash_shop/limited_edition_adapter.h"

#include "features/cash_shop/limited_edition.h"

namespace vaelmoor {

const ItemSlotRecord* LimitedEditionAdapter::FindSelectedRecord() {
  return GetLimitedEdition().FindSelectedRecord();
}

bool LimitedEditionAdapter::IsSaleOver(std::u16string_view endText) {
  return CLimitedEdition::IsSaleOver(endText);
}

int32_t LimitedEditionAdapter::CountLimitedItems() {
  return GetLimitedEdition().CountLimitedItems();
}

bool LimitedEditionAdapter::HasNoLimitedItem() {
  return GetLimitedEdition().HasNoLimitedItem();
}

}  // namespace vaelmoor
