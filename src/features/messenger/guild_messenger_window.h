#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The guild messenger window (14714) opened, closed or brought forward, and one of its two tab
// pages laid out afresh: page 0 the guild's tabs with the leave button, page 1 the alliance
// notice board; the page's data is asked of the messenger. Other pages only show the window.
// Main thread, inside a GUI event or a stage key.
void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle);

}  // namespace vaelmoor
