#pragma once

namespace vaelmoor {

// Installs the key bindings, the key configuration and its window behind their ports. Main
// thread, at start-up.
void InstallKeys();

}  // namespace vaelmoor
