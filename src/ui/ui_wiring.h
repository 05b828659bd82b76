#pragma once

namespace vaelmoor {

// Installs the ui folder's side of the earlier folders' ports (the quick-slot banks, the select
// screens' dialog parts, the chat window, the re-layout's sprites and the input popup) and
// registers the dialog cases it handles. Main thread, at start-up.
void InstallUi();

// Puts the ui folder's process values back (the banks emptied, every dialog of the table
// released, the folder's state and event table cleared). Main thread.
void ResetUiState();

}  // namespace vaelmoor
