#pragma once

namespace vaelmoor {

// Installs the toolkit's answers to the ports of core and tables. Main thread, at start-up.
void InstallGui();

}  // namespace vaelmoor
