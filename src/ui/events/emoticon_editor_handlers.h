#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class CGUIControl;

// The emoticon shortcut editor's buttons (dialog 14500). Main thread.

// 29107: the editor opens beside the emoticon bar with the current tab's rows, or closes.
void OnEmoticonEditorButton();
// 14502: entering edit mode empties the tab's store list; leaving it stores the rows.
void OnEmoticonEditCheck(CGUIControl* control);
// 14503: the rows go into the tab's store list and the shortcut file is written; the editor
// closes once it was.
void OnEmoticonEditorSave(CGUIControl* control);
// 14601 to 14604: the shown rows are stored and tab 0 to 3 is shown.
void OnEmoticonTab0Radio(CGUIControl* control);
void OnEmoticonTab1Radio(CGUIControl* control);
void OnEmoticonTab2Radio(CGUIControl* control);
void OnEmoticonTab3Radio(CGUIControl* control);

}  // namespace vaelmoor
