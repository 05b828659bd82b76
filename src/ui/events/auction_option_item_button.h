#pragma once

#include <cstdint>

namespace vaelmoor {

// The five option item buttons of the auction sell window (70725, 70727, 70729, 70731, 70733):
// the cash shop offers exactly the button's option item (8990152 to 8990156) in the auction's
// cash purchase dialog. Other ids do nothing. Main thread.
void OnAuctionOptionItemButton(uint32_t controlId);

}  // namespace vaelmoor
