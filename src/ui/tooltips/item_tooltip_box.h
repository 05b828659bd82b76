#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

class CItemTooltip;
struct ItemTooltipCall;
struct TooltipText;

// Draws the queued lines at (x, y) as one tooltip box and keeps what the box showed.
void FlushTooltipBox(CItemTooltip& tooltip, std::vector<TooltipText>&& texts, int32_t x, int32_t y,
                     bool highlight, bool second, bool record);

// The end of every tooltip call: the box, the comparison pass while action 11 is held and the
// set-item box. Records each drawn box on the tooltip.
void DrawTooltipBoxes(CItemTooltip& tooltip, ItemTooltipCall& call);

}  // namespace vaelmoor
