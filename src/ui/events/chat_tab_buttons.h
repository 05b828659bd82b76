#pragma once

namespace vaelmoor {

// The chat list shows again every remembered line whose channel's filter box (22101 + channel)
// is checked, oldest first, scrolled to the newest; then the chat window is laid out again at
// its size. The filter boxes and the tab menu end with it. Main thread.
void OnChatTabButton();

}  // namespace vaelmoor
