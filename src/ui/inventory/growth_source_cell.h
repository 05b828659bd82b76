#pragma once

namespace vaelmoor {

class CGUISlot;

// The equipment growth window's source cell 75042: a left click while an item is held and the
// cell is empty places the item there, names it, shows the first growth record's cost and its
// four materials (darkened while the bag holds fewer than needed), and lets the held item go.
// Main thread.
void GrowthSourceCellLeftClick(CGUISlot& slot);

}  // namespace vaelmoor
