#pragma once

namespace vaelmoor {

// Installs the cash shop's port and its windows' cases: the purchase and gift dialogs' buttons
// and figures, the limited-edition window's combo and buttons. Once, at start-up.
void InstallCashShop();

}  // namespace vaelmoor
