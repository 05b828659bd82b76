#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The character window (10000): the name, job and values that the static renderer draws into
// its statics by id, the buttons that raise and lower the four base stats, and the two page
// tabs on its right edge (the character page and the linked-buff page, whose values share the
// same places). Main thread.
CGUIDialog& CharacterDialog();
void BuildCharacterDialog();

}  // namespace vaelmoor
