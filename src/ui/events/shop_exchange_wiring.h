#pragma once

namespace vaelmoor {

// Registers the cases of the personal shops and stalls, the exchange, cash-item, gift, auction,
// recycle, event and crafting windows.
void InstallShopExchangeCases();

}  // namespace vaelmoor
