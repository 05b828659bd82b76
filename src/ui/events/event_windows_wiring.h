#pragma once

namespace vaelmoor {

// The cases of the event windows: the event integration window, the yut board with the charge
// page, the infinity dungeon's windows, and the AD raid, CW_ATT and TraGr buttons.
void InstallEventWindowCases();

}  // namespace vaelmoor
