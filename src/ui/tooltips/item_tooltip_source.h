#pragma once

#include <cstdint>

namespace vaelmoor {

class CItemTooltip;
struct ItemTooltipCall;

// Finds the item a tooltip call shows and fills the call's item copy and facts. The normal pass
// takes the hovered item, the comparison pass the equipped item the argument would replace.
// False when there is nothing to draw.
bool FindTooltipItem(CItemTooltip& tooltip, ItemTooltipCall& call, int32_t itemId);

// The application's last mouse position, where the tooltip anchors.
int32_t TooltipMouseX();
int32_t TooltipMouseY();

}  // namespace vaelmoor
