#pragma once

namespace vaelmoor {

// The two auction searches: the buy window's (message 802, after the name, level and price
// checks) and the item search window's with the appraisal item (message 901, no input check).
// Main thread.
void OnAuctionSearchButton();
void OnAuctionAppraiseSearchButton();

}  // namespace vaelmoor
