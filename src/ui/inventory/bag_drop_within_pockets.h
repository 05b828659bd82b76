#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A left press while an item of pocket 1, 2 or 4 is held: the move (108) to the clicked cell of
// the same pocket, unless an item window shows either cell. True when the click was handled
// completely. Main thread.
bool BagDropWithinPocket(CGUIInvenListBox& list);

}  // namespace vaelmoor
