/*
 * Fills the two trade offers from one message that may list the own side first or second; the own
 * side lands in the A fields either way.
 */
#include "features/field_handlers/trade_contents.h"

#include <array>

#include "features/field_handlers/wire_item_record.h"
#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"

namespace vaelmoor {

namespace {

constexpr size_t kRecordsA = 28;
// The blocks are adjacent: 28 + 12 * 116 = 1420, and 1420 + 1392 = 2812, the message's end.
constexpr size_t kRecordsB = 1420;

void FillOffer(std::array<ItemData, kTradeItems>& offer, const uint8_t* records) {
  for (size_t i = 0; i < offer.size(); ++i)
    ApplyWireItemRecord(records + i * kWireItemRecordBytes, offer[i]);
}

}  // namespace

void OnTradeContents(MyInfoState& state, const uint8_t* m) {
  const auto a = static_cast<int32_t>(GetLe32(m + 12));
  const auto b = static_cast<int32_t>(GetLe32(m + 16));
  if (a < 0 || b < 0) return;
  const bool own_a = a == MyCharacterId;
  // Equal answers mean that both ids are the own or neither is; the trade is left untouched then.
  if (own_a == (b == MyCharacterId)) return;
  OwnTrade& trade = state.Trade();
  trade.tradeMoneyA = GetLe32(m + (own_a ? 20 : 24));
  trade.tradeMoneyB = GetLe32(m + (own_a ? 24 : 20));
  FillOffer(trade.tradeItemsA, m + (own_a ? kRecordsA : kRecordsB));
  FillOffer(trade.tradeItemsB, m + (own_a ? kRecordsB : kRecordsA));
}

}  // namespace vaelmoor
