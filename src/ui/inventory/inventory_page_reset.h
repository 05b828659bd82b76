#pragma once

namespace vaelmoor {

// UpdateInventoryControls: while radio 11084 of the inventory (11000) is checked, its page is
// hidden, the selection box's draw flag cleared and the inventory goes back to the page of radio
// 11083. Nothing on the 11083 page or without the dialog. Main thread.
void UpdateInventoryControls();

}  // namespace vaelmoor
