#pragma once

namespace vaelmoor {

class CGUISlot;

// The equipment refine window's cells 71689-71692 take the held item by a left click: the first
// a refinable weapon (each refusal lets the held item go silently) or any armour piece, and it
// empties the second; the second a piece of the first one's kind and level; the third and the
// fourth a material and a catalyst the refine table names. Main thread.
void RefineCellLeftClick(CGUISlot& slot);

}  // namespace vaelmoor
