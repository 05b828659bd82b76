#pragma once

namespace vaelmoor {

class CGUIControl;

// 49056: the NPC script's getExchange names the items its NPC takes and the exchange it runs;
// the exchange's dialog opens beside the bag with one list row per item, in place of the NPC
// dialog. Nothing opens for an exchange without its NPC on the map, without items or unknown.
// Main thread.
void OnNpcExchangeButton(CGUIControl* control);

}  // namespace vaelmoor
