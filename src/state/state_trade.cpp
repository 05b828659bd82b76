/*
 * Answers the trade port from two places: the trade areas of g_pMyInfoState, looked up anew on
 * each call, and the global HeldItemRef, which needs no state. Without a state the setters do
 * nothing and the getters that need one answer -1 or false.
 */
#include "state/state_trade.h"

#include "device/screenshot_port.h"
#include "field/field_state.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"

namespace vaelmoor {

int32_t StateTrade::TradePartnerIndex() {
  const MyInfoState* state = g_pMyInfoState;
  return state != nullptr ? state->Trade().tradeIndex : -1;
}

void StateTrade::SetTradePartnerIndex(int32_t index) {
  // Narrowed to 16 signed bits before it is stored: 65535 becomes -1.
  if (MyInfoState* state = g_pMyInfoState) state->Trade().tradeIndex = static_cast<int16_t>(index);
}

void StateTrade::SetPartnerTradeState(int8_t value) {
  if (MyInfoState* state = g_pMyInfoState) state->Trade().tradeByte = static_cast<uint8_t>(value);
}

int32_t StateTrade::PendingSelection() {
  return HeldItemRef.itemId;
}

void StateTrade::ClearPendingSelection() {
  HeldItemRef.Clear();
}

std::pair<int32_t, int32_t> StateTrade::TradedItemPosition(int32_t index) {
  const MyInfoState* state = g_pMyInfoState;
  // An index past the marks gets the same (-1, -1) as a missing state.
  if (state == nullptr || index < 0 ||
      index >= static_cast<int32_t>(state->Trade().tradeMarksA.size()))
    return {-1, -1};
  const TradeMark& mark = state->Trade().tradeMarksA[index];
  return {mark.a, mark.b};
}

bool StateTrade::TradeInProgress() {
  const MyInfoState* state = g_pMyInfoState;
  // Both bytes are compared as signed, so a stored 255 counts as -1 and means no trade.
  return state != nullptr && (static_cast<int8_t>(state->Trade().tradeMode) > 0 ||
                              static_cast<int8_t>(state->Trade().tradeByte) > 0);
}

void StateTrade::ResetExchangeState() {
  if (MyInfoState* state = g_pMyInfoState) state->ResetExchangeState();
}

void StateTrade::SaveTradeScreenshot() {
  GetScreenshotPort().SaveScreenWithChat();
}

}  // namespace vaelmoor
