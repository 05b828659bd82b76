#pragma once

#include <cstdint>
#include <string_view>

#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor {

// The trade window's offers (message 153). Main thread.

// A refusal in the trade window's chat list (red), with the error sound.
void RefuseTradeOffer(int32_t textId);
// The offer of `count` of the item in `pocket`/`slot`; pocket and slot 100 offer money.
void SendTradeOffer(int16_t pocket, int16_t slot, int32_t count);
// The number entry's answer for a money offer (purpose 4): at most the own money, 32 bits.
NumberEntryEnd OfferTradeMoney(std::u16string_view text);

}  // namespace vaelmoor
