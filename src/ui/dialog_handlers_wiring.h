#pragma once

namespace vaelmoor {

// The adapters through which the stage and the sound front ends reach the dialog handlers:
// Esc's and the window keys' dispatch, the quick bar's handlers and the effect slider. Called
// by InstallUi.
void InstallDialogHandlerPorts();

}  // namespace vaelmoor
