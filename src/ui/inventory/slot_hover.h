#pragma once

namespace vaelmoor {

class CGUISlot;

// The shared hover of the quick-slot, shout, mixture and item-process cells: which item or
// content the tooltip shows. Main thread.
void SharedSlotHover(CGUISlot& slot);

}  // namespace vaelmoor
