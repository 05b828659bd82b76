#pragma once

namespace vaelmoor {

// Installs the dialog blocks' side of the earlier folders' ports (the select screens' dialog
// parts, the chat window, its tabs and rooms, the re-layout's sprites, the input and list popups,
// the quest alarm list and the minimap's layout). Called by InstallUi; main thread, at start-up.
void InstallUiDialogs();

}  // namespace vaelmoor
