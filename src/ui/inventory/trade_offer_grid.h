#pragma once

#include <string_view>

#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor {

class CGUIInvenListBox;

// A button press on the own trade offer grid (25005): the held bag item is offered (153) and
// marked, or the quantity box asks how many of a counted item. True when handled. Main thread.
bool TradeOfferGridPress(CGUIInvenListBox& list);
// The number entry's answer for an offer of the held item (purpose 3): the count checked
// against its cell, the first free trade mark taken, then the offer sent.
NumberEntryEnd OfferTradeItemCount(std::u16string_view text);

}  // namespace vaelmoor
