/*
 * Checks the trade messages before they reach the functions that do the work. Each handler tests
 * the length first, since the copy reads the full record, and then passes on its own copy instead
 * of the dispatcher's bytes. Between those steps stand the conditions of the trade: a valid
 * requester, no blocking window, a known partner, or the player's state being present.
 */
#include "features/field_handlers/trade_requests.h"

#include <vector>

#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/player_requests.h"
#include "features/field_handlers/trade_contents.h"
#include "field/field_msg_length.h"
#include "field/peer_slots.h"
#include "field/trade_port.h"
#include "gui/gui_manager.h"
#include "skills/combat/combat_messages.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"

namespace vaelmoor {

void TradeRequests::OnTradeRequest(const uint8_t* message, size_t available) {
  if (!LongEnough(146, available, FieldMsg146::kBytes)) return;
  const FieldMsg146 request = CopyFieldRecord<FieldMsg146>(message, FieldMsg146::kBytes);
  // A requester that names no peer slot is refused.
  if (!IsPeerIndex(request.RequesterIndex())) return;
  // One visible window of the four is enough to drop the request, with no reply from here.
  for (const uint32_t open : {37780u, 37792u, 37801u, 15302u})
    if (IsDialogVisible(open)) return;
  if (g_pMyStage != nullptr) vaelmoor::OnTradeRequest(*g_pMyStage, request);
}

void TradeRequests::OnTradeOpen(const uint8_t* message, size_t available) {
  if (!LongEnough(147, available, FieldMsg147::kBytes)) return;
  if (GetTradePort().TradePartnerIndex() < 0) return;
  const std::vector<uint8_t> copy(message, message + FieldMsg147::kBytes);
  OnTradeReplyMessage(copy.data(), FieldMsg147::kBytes);
}

void TradeRequests::OnTradeItems(const uint8_t* message, size_t available) {
  constexpr size_t kBytes = 2812;
  // OnTradeContents takes no size and reads up to the last of the 2812 bytes, so this is the test
  // that bounds it.
  if (!LongEnough(154, available, kBytes)) return;
  const std::vector<uint8_t> copy(message, message + kBytes);
  if (g_pMyInfoState != nullptr) OnTradeContents(*g_pMyInfoState, copy.data());
}

}  // namespace vaelmoor
