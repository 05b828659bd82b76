#pragma once

#include "gui/character_window_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The character window's ids are named in gui/character_window_ids.h (CharacterControlId),
// since gui's buttons and special cases and the stage's Esc reach them too.

// The character window (kCharacterDialogId): the name, job and values that the static renderer
// draws into its statics by id, the buttons that raise and lower the four base stats, and the two
// page tabs on its right edge (the character page and the linked-buff page, whose values share the
// same places). Main thread.
CGUIDialog& CharacterDialog();
void BuildCharacterDialog();

}  // namespace vaelmoor
