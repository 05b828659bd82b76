#pragma once

namespace vaelmoor {

// The look change dialog 70928 ("dialog_lookchange.spr"). Main thread.

// OnLookChangeApplyButton (70929): the item in slot 70933 takes the look chosen in list 70931,
// paid with a look-change ticket of pocket 3 (message 921).
void OnLookChangeApplyButton();
// 70930: the dialog closes empty and the previewed player gets its own look back.
void CloseLookChangeWindow();

}  // namespace vaelmoor
