#pragma once

#include <cstdint>

namespace vaelmoor {

// The handlers of the auction's three windows and the recycle window: tabs, searches, pages,
// sorting, registration and purchase with their confirmations, each with its own checks and
// field message. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class AuctionRecyclePort {
 public:
  virtual ~AuctionRecyclePort() = default;
  virtual void OnAuctionBuyTab() = 0;
  virtual void OnAuctionSellTab() = 0;
  virtual void OnAuctionRegisterReply() = 0;
  virtual void OnAuctionOptionItemButton(uint32_t controlId) = 0;
  virtual void OnRecycleRequest() = 0;
};

// No handlers yet: nothing is searched, listed or sent.
class NullAuctionRecyclePort final : public AuctionRecyclePort {
 public:
  void OnAuctionBuyTab() override {}
  void OnAuctionSellTab() override {}
  void OnAuctionRegisterReply() override {}
  void OnAuctionOptionItemButton(uint32_t) override {}
  void OnRecycleRequest() override {}
};

// Not owned; null restores the null port.
void SetAuctionRecyclePort(AuctionRecyclePort* port);
AuctionRecyclePort& GetAuctionRecyclePort();

}  // namespace vaelmoor
