#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The NPC dialog's buttons whose confirmations are message-box replies of their own: the item
// offers and the two ticket uses. Main thread.

// 49328 to 49332: the item the button carries and the button are kept for reply 70341, and the
// question of kind 70340 names the item.
void OnNpcItemExchangeButton(uint32_t controlId, const CGUIControl* control);
// 49333 and 49334: with ticket 8999021 (49333) or 8999020 (49334) in pocket 4, the button's
// dialog closes and the question of kind 70336 or 70337 asks.
void OnNpcTicketButton(CGUIControl* control, uint32_t controlId);

}  // namespace vaelmoor
