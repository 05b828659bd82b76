#pragma once

namespace vaelmoor {

// Installs the event features' own ports and makes the screen effect holder. Once, at start-up.
void InstallEvents();

}  // namespace vaelmoor
