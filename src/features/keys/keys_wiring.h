#pragma once

namespace vaelmoor {

// Installs the key bindings' ports and their window's. Once, at start-up.
void InstallKeys();

}  // namespace vaelmoor
