#pragma once

#include <cstdint>

namespace vaelmoor {

// A pocket cell an NPC question found, kept for its yes-reply; -1 until found.
struct PocketCellRef {
  int32_t pocket = -1;
  int32_t slot = -1;
};

// The NPC service buttons' values between a question and its reply; the replies do not clear
// them. Main thread.
struct NpcServiceState {
  PocketCellRef PendingKeyUse;
  PocketCellRef PendingRoomItem;
  // Set where the soul box services are offered outside channel 6.
  uint8_t ChannelOverride = 0;
  // The server's event value the event information buttons show in tenths.
  int16_t ServerEventValue = 0;
  // The item an NPC offer button carried and that button, kept for the offer's yes-reply 70341;
  // 0 until an offer asks.
  int32_t ExchangeOfferItemId = 0;
  int32_t ExchangeOfferButtonId = 0;
  // The stage's event value of this world that button 49340 shows.
  int32_t WorldEventValue = 0;
};

NpcServiceState& GetNpcServiceState();

}  // namespace vaelmoor
