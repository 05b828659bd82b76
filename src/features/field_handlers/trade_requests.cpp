#include "features/field_handlers/trade_requests.h"

#include "features/field_handlers/trade_contents.h"

#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/player_requests.h"
#include "skills/combat/combat_messages.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"

namespace vaelmoor {

void TradeRequests::OnTradeRequest(const uint8_t* message) {
  if (g_pMyStage == nullptr || message == nullptr) return;
  vaelmoor::OnTradeRequest(*g_pMyStage, CopyFieldRecord<FieldMsg146>(message, FieldMsg146::kBytes));
}

void TradeRequests::OnTradeItems(const uint8_t* message) {
  if (g_pMyInfoState != nullptr && message != nullptr) OnTradeContents(*g_pMyInfoState, message);
}

void TradeRequests::OnTradeOpen(const uint8_t* message) {
  OnTradeReplyMessage(message, FieldMsg147::kBytes);
}

}  // namespace vaelmoor
