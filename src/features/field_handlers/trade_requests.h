#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The trade's field messages (MyStage::OnTradeRequest, OnTradeOpen and OnTradeItems), registered
// by id at install: the request (146) asks the player when its requester names a peer slot and no
// blocking window is open, the window (147) opens with a partner, and the contents (154) fill the
// two offers. Each takes a copy of its record; a shorter message is refused.
class TradeRequests final {
 public:
  static void OnTradeRequest(const uint8_t* message, size_t available);
  static void OnTradeOpen(const uint8_t* message, size_t available);
  static void OnTradeItems(const uint8_t* message, size_t available);
};

}  // namespace vaelmoor
