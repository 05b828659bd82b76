#pragma once

namespace vaelmoor {

// Registers the cases of the personal shops and stalls, the exchange, cash-item, gift, auction,
// recycle, event and crafting windows, the item option check windows and the premium beauty
// shop window.
void InstallShopExchangeCases();

}  // namespace vaelmoor
