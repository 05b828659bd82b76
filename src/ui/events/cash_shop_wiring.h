#pragma once

namespace vaelmoor {

// Registers the cases of the cash shop's purchase, gift and limited-edition windows, the item
// option check windows and the premium beauty shop window.
void InstallCashShopCases();

}  // namespace vaelmoor
