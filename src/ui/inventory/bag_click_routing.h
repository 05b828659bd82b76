#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIInvenListBox;

// Every press on the bag grid the deposit did not finish: the cell bounds and the cells item
// windows took (both buttons), then the left-click head, or for the right button the windows
// that take an item, the shop and donation cases, the trade refusal and the pocket action.
// True when handled. Main thread.
bool RouteBagClick(CGUIInvenListBox& list, uint32_t message);

}  // namespace vaelmoor
