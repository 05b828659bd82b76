#pragma once

#include <cstdint>
#include <utility>

namespace vaelmoor {

// The player trade as the stage and the own state keep it, for the field's trade messages.
// Implemented by their owner; main thread, inside a receive step.
// Implemented by: state/
class TradePort {
 public:
  virtual ~TradePort() = default;
  // The partner's peer slot index, -1 when there is none.
  virtual int32_t TradePartnerIndex() = 0;
  virtual void SetTradePartnerIndex(int32_t index) = 0;
  virtual void SetPartnerTradeState(int8_t state) = 0;
  // Deletes the trade window's sprite object, if any.
  virtual void ReleaseTradeSprite() = 0;
  // The pending inventory selection's value, and its clearing (-1, 0xFF, 0xFF).
  virtual int32_t PendingSelection() = 0;
  virtual void ClearPendingSelection() = 0;
  // MyInfoState::ResetExchangeState.
  virtual void ResetExchangeState() = 0;
  // Entry 0..11 of the own items placed in the trade: (pocket, slot), (-1, -1) when unused.
  virtual std::pair<int32_t, int32_t> TradedItemPosition(int32_t index) = 0;
  // The stage saves the screen of a completed trade with its chat and trade lines beside it.
  virtual void SaveTradeScreenshot() = 0;
  // Whether the own or the partner's trade state is above 0.
  virtual bool TradeInProgress() = 0;
};

// Installed until the owner installs its own: no partner, no selection, no traded items,
// nothing saved.
class NullTradePort final : public TradePort {
 public:
  int32_t TradePartnerIndex() override { return -1; }
  void SetTradePartnerIndex(int32_t) override {}
  void SetPartnerTradeState(int8_t) override {}
  void ReleaseTradeSprite() override {}
  int32_t PendingSelection() override { return -1; }
  void ClearPendingSelection() override {}
  void ResetExchangeState() override {}
  std::pair<int32_t, int32_t> TradedItemPosition(int32_t) override { return {-1, -1}; }
  void SaveTradeScreenshot() override {}
  bool TradeInProgress() override { return false; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetTradePort(TradePort* port);
TradePort& GetTradePort();

}  // namespace vaelmoor
