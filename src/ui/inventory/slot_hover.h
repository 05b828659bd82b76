#pragma once

namespace vaelmoor {

class CGUISlot;

// The shared hover of the quick-slot, shout, mixture and item-process cells: which item or
// content the tooltip shows. Main thread.
void SharedSlotHover(CGUISlot& slot);
// The reward choices (432-435 kind 27, 16032-16035 kind 28): the choice's index.
void RewardChoiceHover(CGUISlot& slot);
// The item cells whose own words name their item (18670, 70721, 70762-70770, 71689-71693,
// 800025-800027): (source list, source index, content id).
void CellItemHover(CGUISlot& slot);
// The cells of the growth window (75042, 75045-75048): the same, only while they hold content.
void FilledCellHover(CGUISlot& slot);
// The skill icons added at run time (18611-18616): their skill for the tooltip.
void SkillIconHover(CGUISlot& slot);
// Cells 73939-73941: kind 1000.
void ListedItemHover(CGUISlot& slot);

}  // namespace vaelmoor
