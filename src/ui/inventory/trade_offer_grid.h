#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A button press on the own trade offer grid (25005): the held bag item is offered (153) and
// marked, or the quantity box asks how many of a counted item. True when handled. Main thread.
bool TradeOfferGridPress(CGUIInvenListBox& list);

}  // namespace vaelmoor
