#pragma once

#include <cstdint>

#include "field/trade_port.h"

namespace vaelmoor {

// The player trade as the own character state keeps it (g_pMyInfoState's trade areas) and the
// inventory's held item. The request, the window's opening and the contents are the feature
// folder's field handlers.
class StateTrade final : public TradePort {
 public:
  // -1 without a state.
  int32_t TradePartnerIndex() override;
  void SetTradePartnerIndex(int32_t index) override;
  void SetPartnerTradeState(int8_t state) override;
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
