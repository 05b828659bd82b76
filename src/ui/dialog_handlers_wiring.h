#pragma once

namespace vaelmoor {

// The adapters through which earlier folders reach the dialog handlers: Esc's and the window
// keys' dispatch, the quick bar's handlers, the effect slider, the chat target, the quest
// alarm's place, the look options, the scene's notice lines and the interface settings file. Called
// by InstallUi.
void InstallDialogHandlerPorts();

}  // namespace vaelmoor
