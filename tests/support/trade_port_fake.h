/*
 * Replaces the trade port with public fields: a test presets the answers, runs the code under
 * test, then reads the state and counters back. Nothing in it registers the object, so the test
 * has to hand it over itself.
 */
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "field/trade_port.h"

namespace vaelmoor::test {

// Keeps the partner, the partner's state and the selection set; counts the sprite releases and
// exchange resets.
class TradePortFake : public TradePort {
 public:
  int32_t TradePartnerIndex() override { return partner; }
  void SetTradePartnerIndex(int32_t index) override { partner = index; }
  void SetPartnerTradeState(int8_t state) override { partner_state = state; }
  void ReleaseTradeSprite() override { ++sprite_releases; }
  int32_t PendingSelection() override { return selection; }
  void ClearPendingSelection() override { selection = -1; }
  void ResetExchangeState() override { ++exchange_resets; }
  std::pair<int32_t, int32_t> TradedItemPosition(int32_t index) override {
    // Indices 0 to 11 read the array; -1 or 12 gives {-1, -1}, the same answer as a slot the test
    // left unset.
    return index >= 0 && index < 12 ? traded[index] : std::pair<int32_t, int32_t>{-1, -1};
  }
  void SaveTradeScreenshot() override { ++screenshots; }
  bool TradeInProgress() override { return in_progress; }

  int32_t partner = -1;
  int8_t partner_state = 0;
  int32_t selection = -1;
  int32_t sprite_releases = 0;
  int32_t exchange_resets = 0;
  int32_t screenshots = 0;
  bool in_progress = false;
  // Value-initialised pairs would be {0, 0}, which differs from the out-of-range answer, so the
  // slots are filled explicitly.
  std::array<std::pair<int32_t, int32_t>, 12> traded = [] {
    std::array<std::pair<int32_t, int32_t>, 12> unused;
    unused.fill({-1, -1});
    return unused;
  }();
};

}  // namespace vaelmoor::test
