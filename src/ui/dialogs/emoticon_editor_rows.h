#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class CGUIDialog;
class CGUIListBoxMCol;

// The emoticon shortcut editor (dialog 14500): its rows are the working copy of the shortcut
// store; the store takes them on a tab switch, when edit mode is left and on save. A shortcut
// text still in the edit box that an emoticon word, a stored shortcut or a row already uses
// refuses each action (notice 1160116). Main thread.

// The editor and its rows; null before it is built.
CGUIDialog* EmoticonEditorDialog();
CGUIListBoxMCol* EmoticonEditorRows();

// The tab (0 to 3) of the first checked tab radio; 0 when none is.
int32_t EmoticonChosenTab();
// The shortcut text in the edit box (14800), as its 12-character read buffer holds it.
std::u16string EmoticonShortcutEditText();
// Whether a shortcut text passes: no emoticon word, stored shortcut or row uses it (case
// ignored); the empty text passes.
bool EmoticonShortcutTextPasses(const std::u16string& text);

}  // namespace vaelmoor
