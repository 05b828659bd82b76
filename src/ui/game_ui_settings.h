#pragma once

#include <cstdint>

#include "gui/relayout_hud_port.h"

namespace vaelmoor {

// The per-user layout of the chat area and of the lower-left panel (dialog 19400), written to
// "./UserData/GameUISetting.ini" from the live dialogs: the panel position, the chat-show
// toggle, the chat sizes, the six chat tab presets and the version "1.1". A missing dialog or
// control writes 0 for its keys. Write failures are ignored. Main thread.
void SaveGameUISettings();

// Reads the file back: the panel's saved place (clamped to the screen of `screenHeight`), the
// chat-show toggle and the chat tab check boxes 22101..22106 from the first preset. Only a file
// that also holds every chat size (all fourteen above 0) re-applies the chat layout it saved;
// otherwise the chat area takes its default layout. A missing file or a version other than
// "1.1" puts the panel at (kept x, screenHeight - 250), lays the chat out by default and changes
// nothing else. Main thread.
GameUISettings LoadGameUISettings(int32_t screenHeight);

}  // namespace vaelmoor
