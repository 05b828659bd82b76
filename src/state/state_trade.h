#pragma once

#include <cstdint>

#include "field/trade_port.h"

namespace vaelmoor {

// The player trade as the own character state keeps it (g_pMyInfoState's trade areas) and the
// inventory's held item. The request and the window's opening are the feature folder's.
class StateTrade final : public TradePort {
 public:
  // -1 without a state.
  int32_t TradePartnerIndex() override;
  void SetTradePartnerIndex(int32_t index) override;
  void SetPartnerTradeState(int8_t state) override;
  // Constant: the client installs features' TradeRequests over this port; it opens the request
  // question and the trade window itself and hands every other call here.
  void OnTradeRequest(const uint8_t*) override {}
  // Constant: answered by features' TradeRequests, as the request is.
  void OnTradeOpen(const uint8_t*) override {}
  // The 2812-byte contents: when the own character is exactly one of the two sides, its money
  // and items become the own offer and the other side's the partner's.
  void OnTradeItems(const uint8_t* message) override;
  // Waits for: a creator of the trade's sprite object that the leave steps delete (nothing
  // makes one).
  void ReleaseTradeSprite() override {}
  // The inventory's held item: its id, and its reset to (-1, 255, 255).
  int32_t PendingSelection() override;
  void ClearPendingSelection() override;
  void ResetExchangeState() override;
  // The state's trade marks (pocket, slot).
  std::pair<int32_t, int32_t> TradedItemPosition(int32_t index) override;
  void SaveTradeScreenshot() override;
  // The own (tradeMode) or the partner's (tradeByte) state above 0.
  bool TradeInProgress() override;
};

}  // namespace vaelmoor
