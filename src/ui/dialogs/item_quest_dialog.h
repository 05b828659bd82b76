#pragma once

#include "gui/gui_dialog.h"
#include "scripting/item_quest_window.h"

namespace vaelmoor {

// The item quest window (kItemQuestDialogId): the quest a quest scroll carries, with its texts,
// goals and four reward slots, and the accept, cancel and complete buttons, all hidden after the
// build; the item quest code fills it and shows the buttons that apply. Its control ids are
// named beside that fill, in scripting/item_quest_window.h. Main thread.
CGUIDialog& ItemQuestDialog();
void BuildItemQuestDialog();

}  // namespace vaelmoor
