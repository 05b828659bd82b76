#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;
struct CashPriceListEntry;

// The first steps of a cash purchase window outside the shop: its list (70001) emptied, the
// window shown with its check box (70003) hidden and the keyboard focus cleared, then its focus
// flag set. False, with nothing after the focus cleared, when the window did not show. Main
// thread.
bool OpenCashPurchaseWindow(CGUIDialog& d);
// The item's row: its description and the price twice, flags 0, 1, 0, 0, -1, -1, -1.
void AddCashPurchaseRow(CGUIDialog& d, int32_t item, int32_t price);
// An offer of the cash price list: its description, price and second price, flags 0, 1, 0, 0,
// and the list's place (main index 2, sub index 0, the entry's index or -1), which the purchase
// request carries.
void AddCashPriceListRow(CGUIDialog& d, int32_t item, const CashPriceListEntry& entry);
// The two cash balances (70747, 70748), and the price in the price static of the larger one:
// 70750 when the first balance is the smaller, 70749 when it is the larger; the other (both for
// equal balances) emptied.
void ShowCashBalancesAndPrice(CGUIDialog& d, int32_t price);

}  // namespace vaelmoor
