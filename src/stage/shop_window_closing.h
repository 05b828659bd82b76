#pragma once

namespace vaelmoor {

// The shop windows that walking and the portal step close: when the shop chat 27006 is shown,
// it and the shop window 27000 are hidden with focus-out and their lists emptied, the pending
// purchase is dropped and the count dialog 33000 lets the mouse go, loses its focus and is
// hidden. Main thread.
void CloseShopChatWindows();

}  // namespace vaelmoor
