#include "ui/tooltips/hover_tooltip_adapter.h"

#include "ui/ui_state.h"

namespace vaelmoor {

void HoverTooltipAdapter::DrawHoverTooltip() {
  GetUiState().itemTooltip.DrawHoverTooltip();
}

}  // namespace vaelmoor
