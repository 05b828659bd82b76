#pragma once

namespace vaelmoor {

class CGUIControl;
class CGUIDialog;

// What the shared close buttons do for the NPC shop, the chat room, the panic name entry, the
// recycle window, the select box and the NPC dialog before the dialog is hidden. False when the
// close ends there: the NPC shop with its count entry open closes only the entry. Main thread.
bool RunDialogCloseWindowCleanups(CGUIDialog& dialog, CGUIControl* control);

}  // namespace vaelmoor
