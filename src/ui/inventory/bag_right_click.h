#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A right press with nothing held, after the routing: the unlock questions of locked items, the
// shop refusal, the actions of pockets 1, 2, 4 and 5 and pocket 3's use chain
// (UsePocket3Item). False in every case. Main thread.
bool BagRightClick(CGUIInvenListBox& list);

}  // namespace vaelmoor
