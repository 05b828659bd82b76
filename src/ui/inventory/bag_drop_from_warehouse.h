#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A left press while a warehouse item (container 6-9) is held: the withdrawal (173) into the
// item's pocket, or the quantity box for counted items. True when the click was handled
// completely. Main thread.
bool BagDropFromWarehouse(CGUIInvenListBox& list);

}  // namespace vaelmoor
