#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The auction house's values, all of them: its buy and sell windows' cases, the bag's search
// question and the count box of a listing share them. Reset with the dialog layer's state; main
// thread.
struct AuctionState {
  // The fees of the sale options chosen in the sell window, summed; its drawing and sale button
  // read it.
  int64_t AuctionSellFeeTotal = 0;
  // The fee of the option chosen in each of the five option combos (70724, 70726, ... 70732).
  std::array<int32_t, 5> AuctionSellOptionFees{};
  // The item the item search window was opened for (-1 none).
  int32_t AuctionSearchItemId = -1;
  // The count chosen for a listing.
  int32_t AuctionItemCount = 0;
};

AuctionState& GetAuctionState();

}  // namespace vaelmoor
