#pragma once

#include <cstdint>

namespace vaelmoor {

class CItemTooltip;
struct ItemTooltipCall;

// The lines every item tooltip ends with: the duration, expiry or shop block, then the socket,
// linked-item, note, comparison and id lines.
void AddClosingLines(CItemTooltip& tooltip, ItemTooltipCall& call);

// Game-master levels 1 and 2 with the id display switched on.
bool IsGmIdDisplayOn();

}  // namespace vaelmoor
