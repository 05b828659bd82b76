#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A held pocket-3 item dropped on a pocket-3 cell: the refusals, the quick-slot entries that
// follow the two items (each change sent as 168), then the move (108). True when handled
// completely. Main thread.
bool BagDropWithinPocket3(CGUIInvenListBox& list);

}  // namespace vaelmoor
