#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A right press on the bag grid while the warehouse is open: chooses the bag item for a deposit
// and sends it (172) or opens the quantity box for a counted item; what it leaves goes on to the
// click routing. True when handled. Main thread.
bool WarehouseDepositFromBag(CGUIInvenListBox& list);

}  // namespace vaelmoor
