#pragma once

#include <cstdint>

namespace vaelmoor {

// The part of the item tooltip record that the buff bars read and fill, declared here for the
// bars; ui/tooltips/item_tooltip.cpp answers it from the one record. Main thread.

// The effect timer of an item's buff, in frames (0 none running).
int32_t TooltipItemEffectTimer(int32_t itemId);
// The buff under the cursor and its cell's rectangle, which the buff-bar tooltip draws.
void SetTooltipHoveredBuff(uint32_t buffId, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, uint32_t cellId);

}  // namespace vaelmoor
