#pragma once

namespace vaelmoor {

// The cases of the event windows: the event integration window, the yut board with the charge
// page, and the infinity dungeon's windows.
void InstallEventWindowCases();

}  // namespace vaelmoor
