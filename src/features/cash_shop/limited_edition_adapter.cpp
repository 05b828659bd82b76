/*
 * Passes the port's questions on to CLimitedEdition; the sale check is static and needs no built
 * window.
 */
#include "features/cash_shop/limited_edition_adapter.h"

#include "features/cash_shop/limited_edition.h"

namespace vaelmoor {

const ItemSlotRecord* LimitedEditionAdapter::FindSelectedRecord() {
  return GetLimitedEdition().FindSelectedRecord();
}

bool LimitedEditionAdapter::IsSaleOver(std::u16string_view endText) {
  return CLimitedEdition::IsSaleOver(endText);
}

}  // namespace vaelmoor
