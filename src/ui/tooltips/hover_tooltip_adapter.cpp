/*
 * Passes the stage's tooltip call on to the shared item tooltip object.
 */
#include "ui/tooltips/hover_tooltip_adapter.h"

#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"

namespace vaelmoor {

void HoverTooltipAdapter::DrawHoverTooltip() {
  GetItemTooltip().DrawHoverTooltip();
}

}  // namespace vaelmoor
