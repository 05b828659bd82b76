#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The skill window's per-row buttons and the soul window's two skill tabs. A row's record is the
// list 12012's first visible row plus the button's row. Main thread.

// 12005 to 12011: the row's skill is raised (message 116) once the skill tree's rules allow it.
void OnSkillLevelUpButton(uint32_t controlId);
// 12105 to 12111: asks whether to reset the row's skill with the reset item the checked tab takes.
void OnSkillResetButton(uint32_t controlId);
// 12112 to 12118: switches the row's tab-1 skill on or off (message 693).
void OnSkillToggleButton(uint32_t controlId);
// 37077: the answer to a third row button's question (12120 to 12126, the button given): the
// row's tab-1 skill and the pocket-3 cell of its item (message 746).
void OnSkillSpecialRowReply(int32_t rowButton);
// 12016 (tab 5) and 12015 (tab 6): the soul window's list shows that tab's skills.
void OnSoulSkillTabButton(uint32_t controlId);
// The dialog's list 12012 holds the tab's skill ids: those of an inspection while it shows one,
// else the own records'.
void FillSkillList(CGUIDialog& dialog, int32_t tab);

}  // namespace vaelmoor
