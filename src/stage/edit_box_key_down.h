#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIIMEEditBox;

// The key-down step of every in-game edit box, run before the box's own handling of the same
// key: the overflow trim, the view's sideways scrolling, the arrow keys that leave an empty chat
// box, and the box's Enter action by its id. Main thread.
void OnKeyDown(CGUIIMEEditBox& box, uint32_t message, uint32_t key, uint32_t lParam);

// The chat box's Enter step: the typed line goes to the stage's chat line, and the box is
// emptied and, unless the line keeps it open, closed.
void ProcessChatCommand(CGUIIMEEditBox& box);

// Enter in the other edit boxes that send what was typed: trade, chat room, omok, keeper game,
// the key-battle quiz's answer, the message popup's input and box kMessengerLetterTextEdit.
void RunEditBoxEnter(CGUIIMEEditBox& box);

}  // namespace vaelmoor
