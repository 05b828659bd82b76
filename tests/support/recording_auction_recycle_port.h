/*
 * Lets a test check which auction and recycle handlers were reached, and in what order, through
 * one shared list. The port is registered from construction until destruction, which registers
 * null.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/auction_recycle_port.h"

namespace vaelmoor::test {

// Records each handler call by name (with its argument); installs itself.
class RecordingAuctionRecyclePort final : public AuctionRecyclePort {
 public:
  RecordingAuctionRecyclePort() { SetAuctionRecyclePort(this); }
  ~RecordingAuctionRecyclePort() override { SetAuctionRecyclePort(nullptr); }
  void OnAuctionBuyTab() override { calls.push_back("OnAuctionBuyTab"); }
  void OnAuctionSellTab() override { calls.push_back("OnAuctionSellTab"); }
  void OnAuctionRegisterReply() override { calls.push_back("OnAuctionRegisterReply"); }
  // The control id follows a space, so id 7 gives "OnAuctionOptionItemButton 7"; a test compares
  // the whole string.
  void OnAuctionOptionItemButton(uint32_t controlId) override {
    calls.push_back("OnAuctionOptionItemButton " + std::to_string(controlId));
  }
  void OnRecycleRequest() override { calls.push_back("OnRecycleRequest"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
