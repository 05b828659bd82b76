#pragma once

namespace vaelmoor {

// Installs the ui folder's side of the earlier folders' ports (the quick-slot banks). Main
// thread, at start-up.
void InstallUi();

// Puts the ui folder's process values back (the banks emptied, the chat dialogs released).
// Main thread.
void ResetUiState();

}  // namespace vaelmoor
