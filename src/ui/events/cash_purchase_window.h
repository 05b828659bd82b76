#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// Opens one of the cash purchase windows outside the shop for one item: its list (70001)
// emptied, the window shown with its check box (70003) hidden and the focus, the item's row (its
// description, the price twice) and the two cash balances (70747, 70748) written. False, with
// nothing after the focus cleared, when the window did not show. Main thread.
bool ShowCashPurchaseWindow(CGUIDialog& d, int32_t item, int32_t price);

}  // namespace vaelmoor
