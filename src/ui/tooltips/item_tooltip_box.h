#pragma once

namespace vaelmoor {

class CItemTooltip;
struct ItemTooltipCall;

// The end of every tooltip call: the box, the comparison pass while action 11 is held and the
// set-item box. Records each drawn box on the tooltip.
void DrawTooltipBoxes(CItemTooltip& tooltip, ItemTooltipCall& call);

}  // namespace vaelmoor
