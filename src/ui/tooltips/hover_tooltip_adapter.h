#pragma once

#include "stage/hover_tooltip_port.h"

namespace vaelmoor {

// The stage's per-frame tooltip pass, drawn on the one CItemTooltip of the dialog layer.
class HoverTooltipAdapter final : public HoverTooltipPort {
 public:
  void DrawHoverTooltip() override;
};

}  // namespace vaelmoor
