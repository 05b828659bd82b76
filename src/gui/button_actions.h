#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIButton;

// The press and release actions that some buttons of the game's dialogs carry by control id,
// run by CGUIButton::HandleMouse. Main thread.

// Left button down over the button (after `pressed` was set and the focus requested): true when
// the id has a press action, which then replaces the pressed frame.
bool ButtonPressAction(CGUIButton& button);

// Left button up over the button that was pressed: true when the id has a release action;
// `raiseEvent` tells whether the click event still follows. A release action may remove the
// button itself.
bool ButtonReleaseAction(CGUIButton& button, uint64_t wParam, int64_t lParam, bool* raiseEvent);

// The chat window's resize step (control 20012) on a move while pressed or dragging.
void ChatResizeStep(CGUIButton& button);

}  // namespace vaelmoor
