#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The item quest window (16024): the quest a quest scroll carries, with its texts, goals and
// four reward slots, and the accept, cancel and complete buttons, all hidden after the build;
// the item quest code fills it and shows the buttons that apply. Main thread.
CGUIDialog& ItemQuestDialog();
void BuildItemQuestDialog();

}  // namespace vaelmoor
