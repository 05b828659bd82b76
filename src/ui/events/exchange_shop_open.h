#pragma once

namespace vaelmoor {

class CGUIControl;

// 49341, 49354 and 49366: the NPC script's getExchange gives the trade shop's rewards and the
// NPC; for a known trade NPC the exchange shop 70940 opens beside the bag with one row per
// reward. The NPC dialog closes unless the NPC is not on the map. Main thread.
void OpenExchangeShopDialog(CGUIControl* control);

}  // namespace vaelmoor
