#pragma once

namespace vaelmoor {

// The auction's sell and buy buttons and the purchase confirmation: the sell checks the money
// against the shown fee, the price and the slot before it asks; the buy asks about the selected
// row of the shown page; the confirmation checks the money and the own listing and sends the
// purchase. Main thread.
void OnAuctionSell();
void OnAuctionBuy();
void OnAuctionBuyConfirm();
// The yes of the sell question (kind 70753): with the sell window shown and an item in its slot,
// money below the shown fee gives box 1071016; else the registration (800) goes out. Either way
// the price and the slot are emptied.
void OnAuctionRegisterReply();

}  // namespace vaelmoor
