#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The fixed rules the game attached to particular dialogs, lists and items inside a dialog's
// message routing (CGUIDialog::MsgProc). Main thread; no state of their own.

// Every mouse message before the hit test: the inventory-style lists and their scroll bars.
void SyncDialogLists(CGUIDialog& dialog, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                     int64_t lParam);
// The list resizes of the routing's tail.
void ResizeListsInTail();
// After the hit control handled a mouse message.
void ForwardAfterControlMouse(CGUIDialog& dialog, uint32_t message, uint64_t wParam,
                              int64_t lParam);
// A left down on no control while the card album is shown: true takes it (the routing answers
// true at once).
bool TakeEmptyLeftDown(CGUIDialog& dialog, uint64_t wParam, int64_t lParam);
// A left down on no control, after the focus drop: inside the rectangle the held-item rules,
// outside it the item drop. True ends the routing with false.
bool ApplyEmptyLeftDownRules(CGUIDialog& dialog, int32_t x, int32_t y, bool inside);
// A move or a right down on no control.
void ForwardEmptyMove(CGUIDialog& dialog, int32_t x, int32_t y, uint64_t wParam, int64_t lParam);
void ForwardEmptyRightDown(CGUIDialog& dialog, uint64_t wParam, int64_t lParam);

}  // namespace vaelmoor
