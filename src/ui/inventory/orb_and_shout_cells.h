#pragma once

namespace vaelmoor {

class CGUISlot;

// The orb window's cell 18670: a pocket-3 orb item is used on it (message 108, use code 12);
// otherwise a click picks up what the cell shows. Main thread.
void OrbCellLeftClick(CGUISlot& slot);
// The shout window's item cell 24309: takes a bag item that may be used there.
void ShoutItemCellLeftClick(CGUISlot& slot);

}  // namespace vaelmoor
