#pragma once

namespace vaelmoor {

// Installs the inventory grids' side of the ports. Called by InstallUi; main thread, at start-up.
void InstallUiInventory();

}  // namespace vaelmoor
