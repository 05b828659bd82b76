#pragma once

namespace vaelmoor {

// Lets one waiting window message through (never WM_QUIT, which stays for the main loop).
void PumpOneMessage();

}  // namespace vaelmoor
