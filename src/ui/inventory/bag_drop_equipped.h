#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A left press while an equipped item (container 0) is held: the unequip move (108) into the
// item's own pocket. True when the click was handled
// completely. Main thread.
bool BagDropEquipped(CGUIInvenListBox& list);

}  // namespace vaelmoor
