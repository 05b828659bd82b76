#pragma once

namespace vaelmoor {

// Installs the cash shop's ports, its limited-edition window and its combo case. Once, at start-up.
void InstallCashShop();

}  // namespace vaelmoor
