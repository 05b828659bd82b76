#pragma once

#include <cstdint>

namespace vaelmoor {

class CItemTooltip;
struct ItemTooltipCall;

// The lines every item tooltip ends with: the duration, expiry or shop block, then the socket,
// linked-item, note, comparison and id lines.
void AddClosingLines(CItemTooltip& tooltip, ItemTooltipCall& call);

// Day count of an expiring pocket-3 item: today's day of the year minus the expiry's, from the
// year before when negative; -1 for a negative expiry or an index outside the pocket's 72 cells.
int32_t GetItemDaysLeft(int32_t slotIndex);

// Game-master levels 1 and 2 with the id display switched on.
bool IsGmIdDisplayOn();

}  // namespace vaelmoor
