#pragma once

namespace vaelmoor {

// Installs the field link's implementations of the network layer's and the toolkit's ports (the
// field connect and the checked field requests). Once at start-up, in the order of the library
// line; main thread.
void InstallField();

}  // namespace vaelmoor
