/*
 * Keeps one state object for the process, default-initialised on the first call.
 */
#include "ui/dialogs/auction_state.h"

namespace vaelmoor {

AuctionState& GetAuctionState() {
  static AuctionState state;
  return state;
}

}  // namespace vaelmoor
