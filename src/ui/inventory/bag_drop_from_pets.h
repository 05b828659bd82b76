#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A left press while an item of pocket 5 or of the special containers 11, 12, 13 and 15 is
// held: its move (108) into the bag. True when the click was handled
// completely. Main thread.
bool BagDropFromPets(CGUIInvenListBox& list);

}  // namespace vaelmoor
