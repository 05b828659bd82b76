#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A left press with nothing held: the clicked cell's item becomes the held item (nothing is
// sent). True when the click was handled
// completely. Main thread.
bool BagPickUp(CGUIInvenListBox& list);

}  // namespace vaelmoor
