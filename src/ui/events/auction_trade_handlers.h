#pragma once

namespace vaelmoor {

// The auction's sell and buy buttons and the purchase confirmation: the sell checks the money
// against the shown fee, the price and the slot before it asks; the buy asks about the selected
// row of the shown page; the confirmation checks the money and the own listing and sends the
// purchase. Main thread.
void OnAuctionSell();
void OnAuctionBuy();
void OnAuctionBuyConfirm();

}  // namespace vaelmoor
