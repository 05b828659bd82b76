#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIInvenListBox;

// A button press on the warehouse grid (24005): the withdrawal to the bag (173), the deposit of
// a held bag item (172), the pick-up of a warehouse item and its move within the tab (176).
// True when handled completely. Main thread.
bool WarehouseGridPress(CGUIInvenListBox& list, uint32_t message);

}  // namespace vaelmoor
