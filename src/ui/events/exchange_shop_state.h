#pragma once

#include <cstdint>

namespace vaelmoor {

// The multi-column lists' reference to the entry under the mouse: index and two bytes.
struct McolSelection {
  int32_t index = 0;
  uint8_t first = 0;
  uint8_t second = 0;
  void Clear() { *this = McolSelection{}; }
};

// The exchange shops' values the dialog cases share. Main thread.
struct ExchangeShopState {
  McolSelection McolSelectionRef;
  // The entry the trade dialog 70378 chose for its confirmation; -1 none.
  int32_t TradePendingEntry = -1;
};

ExchangeShopState& GetExchangeShopState();

}  // namespace vaelmoor
