#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The answer to a trade request: 12 i32 result (0 or below refused, 1 accepted, 2 the partner's
// second step); 16 i32 peer (the partner's character id, a slot of the relay's peer table).
using TradeReplyMsg = FieldMsg147;
static_assert(sizeof(TradeReplyMsg) == 20);

// MyStage::OnTradeReply (147). A peer outside the peer table's 0..1999, or on another map, only
// ends the trade (TradePartnerId -1). A refusal tells so with the partner's name (text 1042004)
// and lets the held item go; an acceptance opens the trade window beside the inventory with the
// two names, the ready button and three red lines, finds the partner among the players and tells
// the server (messages 533 and 566); the partner's second step swaps the ready button for the
// accept button. Nothing without a scene with its map view. Main thread.
void OnTradeReply(MyStage& stage, const TradeReplyMsg& message);

}  // namespace vaelmoor
