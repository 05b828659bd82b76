#pragma once

#include "field/trade_port.h"
#include "state/state_trade.h"

namespace vaelmoor {

// The player trade with the feature folder's trade request (the question or its refusal);
// every other call goes to the own state's side.
class TradeRequests final : public TradePort {
 public:
  int32_t TradePartnerIndex() override { return state_.TradePartnerIndex(); }
  void SetTradePartnerIndex(int32_t index) override { state_.SetTradePartnerIndex(index); }
  void SetPartnerTradeState(int8_t value) override { state_.SetPartnerTradeState(value); }
  // The 16-byte copy of message 146.
  void OnTradeRequest(const uint8_t* message) override;
  // The 20-byte copy of message 147: the combat code's trade reply.
  void OnTradeOpen(const uint8_t* message) override;
  // The 2812-byte copy of message 154: both offers (MyStage::OnTradeContents).
  void OnTradeItems(const uint8_t* message) override;
  void ReleaseTradeSprite() override { state_.ReleaseTradeSprite(); }
  int32_t PendingSelection() override { return state_.PendingSelection(); }
  void ClearPendingSelection() override { state_.ClearPendingSelection(); }
  void ResetExchangeState() override { state_.ResetExchangeState(); }
  std::pair<int32_t, int32_t> TradedItemPosition(int32_t index) override {
    return state_.TradedItemPosition(index);
  }
  void SaveTradeScreenshot() override { state_.SaveTradeScreenshot(); }
  bool TradeInProgress() override { return state_.TradeInProgress(); }

 private:
  StateTrade state_;
};

}  // namespace vaelmoor
