#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the character window's buttons and page tabs. Each stat row has a button
// of each run, the four rows in their order.
enum CharacterControlId {
  kCharacterDialogId = 10000,
  kCharacterFirstStatUpButton = 10001,
  kCharacterFirstStatUp10Button = 10052,
  kCharacterFirstStatDownButton = 10101,
  kCharacterAutoButton = 10106,
  kCharacterTitleButton = 10047,
  kCharacterInfoPageTab = 10031,
  kCharacterRarodaLinkPageTab = 10057,
  kCharacterRarodaLinkBuffButton = 10063,
};

// The character window (kCharacterDialogId): the name, job and values that the static renderer
// draws into its statics by id, the buttons that raise and lower the four base stats, and the two
// page tabs on its right edge (the character page and the linked-buff page, whose values share the
// same places). Main thread.
CGUIDialog& CharacterDialog();
void BuildCharacterDialog();

}  // namespace vaelmoor
