#pragma once

namespace vaelmoor {

// Installs the network layer's implementations of the toolkit's ports. Once at start-up, in the
// order of the library line; main thread.
void InstallNet();

}  // namespace vaelmoor
