#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A left press on the bag grid after the routing: the trade refusal, the return of a private-shop
// item (422), then the drop case by the held item's container, or the pick-up. True when the click
// was handled completely. Main thread.
bool BagLeftClick(CGUIInvenListBox& list);

}  // namespace vaelmoor
