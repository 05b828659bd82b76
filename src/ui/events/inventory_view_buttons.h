#pragma once

#include <cstdint>

namespace vaelmoor {

// The inventory's equipment views, its additional slot and trash buttons, the side strip's
// offers, and the character window's stat-reset buttons. Main thread.

// 11083: the basic equipment view (the expanded view's statics and the slot controls hidden).
void OnInventoryBasicViewButton();
// 11084: the expanded view; the additional slot shows while it is available.
void OnInventoryExpandedViewButton();
// 11085: the additional slot switches sides (message 981) unless a change is under way or the
// slot may not be used.
void OnInventoryExtraSlotButton();
// 11036: drops the held item unless it is locked.
void OnTrashButton();
// 11066 to 11069: asks about the side strip offer of the row, with its name and price.
void OnSideStripEntry(uint32_t controlId);
// 11070: buys the offer asked about (message 742) and closes the box.
void OnSideStripConfirm();
// 10101 to 10104: asks whether to reset stat 0 to 3 with a stat-reset item of pocket 3.
void OnStatResetButton(uint32_t controlId);

}  // namespace vaelmoor
