/*
 * Passes the tooltip's element requests, with the call's own item, to the static line builders of
 * PropertyInventory. No inventory instance is needed, so the lines work before one exists.
 */
#include "features/elements/item_element_lines_adapter.h"

#include "features/elements/property_inventory.h"
#include "ui/tooltips/item_tooltip.h"

namespace vaelmoor {

void ItemElementLinesAdapter::AddElementLines(ItemTooltipCall& call, int mode) {
  PropertyInventory::AddElementTooltipLines(call, call.item, mode);
}

bool ItemElementLinesAdapter::AddElementTitledName(ItemTooltipCall& call, unsigned colour,
                                                   std::u16string_view name) {
  return PropertyInventory::AddElementNameLine(call, call.item, colour, name);
}

}  // namespace vaelmoor
