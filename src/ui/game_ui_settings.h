#pragma once

namespace vaelmoor {

// The per-user layout of the chat area and of the lower-left panel (dialog 19400), written to
// "./UserData/GameUISetting.ini" from the live dialogs: the panel position, the chat-show
// toggle, the chat sizes, the six chat tab presets and the version "1.1". A missing dialog or
// control writes 0 for its keys. Write failures are ignored. Main thread.
void SaveGameUISettings();

}  // namespace vaelmoor
