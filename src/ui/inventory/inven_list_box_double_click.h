#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIInvenListBox;

// A left double click on an inventory grid: on the bag it equips an item of pockets 1, 2 and 5
// (108 to the slot its id names) or asks the use of some pocket-3 items; on the lists 70564
// and 73950 it asks about the entry. True when handled. Main thread.
bool InvenListBoxDoubleClick(CGUIInvenListBox& list, int32_t x, int32_t y);

// The equipment slot a double click moves an item to: (pocket, slot), pocket -1 when the id is
// in no equipment band.
struct EquipTarget {
  int32_t pocket = -1;
  int32_t slot = 0;
};
EquipTarget EquipTargetOf(int32_t itemId);

// A main-hand weapon whose pairing with the off-hand item of equipment slot 20 is checked
// before it is worn.
bool OffHandPairedWeapon(int32_t itemId);

}  // namespace vaelmoor
