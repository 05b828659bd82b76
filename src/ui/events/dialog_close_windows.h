#pragma once

namespace vaelmoor {

class CGUIDialog;

// What the shared close buttons do for the chat room, the panic name entry, the recycle window,
// the select box and the NPC dialog before the dialog is hidden. Main thread.
void RunDialogCloseWindowCleanups(CGUIDialog& dialog);

}  // namespace vaelmoor
