#include "state/state_trade.h"

#include <cstring>

#include "device/screenshot_port.h"
#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gui/item_drag_state.h"
#include "net/field_msg_header.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"

namespace vaelmoor {
namespace {

constexpr size_t kTradeEntryBytes = 116;
constexpr size_t kTradeEntriesAt = 28;

void FillOffer(std::array<ItemData, kTradeItems>& items, const uint8_t* entries) {
  for (int32_t i = 0; i < kTradeItems; ++i) {
    ItemData record{};
    std::memcpy(&record, entries + i * kTradeEntryBytes, kTradeEntryBytes);
    items[i] = record;
  }
}

}  // namespace

int32_t StateTrade::TradePartnerIndex() {
  const MyInfoState* state = g_pMyInfoState;
  return state != nullptr ? state->Trade().tradeIndex : -1;
}

void StateTrade::SetTradePartnerIndex(int32_t index) {
  if (MyInfoState* state = g_pMyInfoState) state->Trade().tradeIndex = static_cast<int16_t>(index);
}

void StateTrade::SetPartnerTradeState(int8_t value) {
  if (MyInfoState* state = g_pMyInfoState) state->Trade().tradeByte = static_cast<uint8_t>(value);
}

void StateTrade::OnTradeItems(const uint8_t* message) {
  MyInfoState* state = g_pMyInfoState;
  if (state == nullptr || message == nullptr) return;
  const auto a = static_cast<int32_t>(GetLe32(message + 12));
  const auto b = static_cast<int32_t>(GetLe32(message + 16));
  const bool own_a = a == MyCharacterId;
  const bool own_b = b == MyCharacterId;
  if (own_a == own_b) return;
  const uint32_t money_a = GetLe32(message + 20);
  const uint32_t money_b = GetLe32(message + 24);
  const uint8_t* entries_a = message + kTradeEntriesAt;
  const uint8_t* entries_b = entries_a + kTradeItems * kTradeEntryBytes;
  state->Trade().tradeMoneyA = own_a ? money_a : money_b;
  state->Trade().tradeMoneyB = own_a ? money_b : money_a;
  FillOffer(state->Trade().tradeItemsA, own_a ? entries_a : entries_b);
  FillOffer(state->Trade().tradeItemsB, own_a ? entries_b : entries_a);
}

int32_t StateTrade::PendingSelection() {
  return HeldItemRef.itemId;
}

void StateTrade::ClearPendingSelection() {
  HeldItemRef.Clear();
}

std::pair<int32_t, int32_t> StateTrade::TradedItemPosition(int32_t index) {
  const MyInfoState* state = g_pMyInfoState;
  if (state == nullptr || index < 0 ||
      index >= static_cast<int32_t>(state->Trade().tradeMarksA.size()))
    return {-1, -1};
  const TradeMark& mark = state->Trade().tradeMarksA[index];
  return {mark.a, mark.b};
}

bool StateTrade::TradeInProgress() {
  const MyInfoState* state = g_pMyInfoState;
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
