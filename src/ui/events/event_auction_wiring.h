#pragma once

namespace vaelmoor {

// Registers the cases of the event and crafting windows, the auction and recycle windows, the
// message-box replies of the 70330-70977 band and the panic, join, unification-bar and
// resurrection windows.
void InstallEventAuctionCases();

}  // namespace vaelmoor
