#pragma once

#include "gui/gui_dialog.h"
#include "gui/pet_toy_window_ids.h"

namespace vaelmoor {

// The pet's and the toy's state bars under the character panel and their detail windows under
// the soul-warrior window. Main thread.
struct PetToyDialogs {
  CGUIDialog PetDialog;          // kPetDialogId
  CGUIDialog PetStateBarDialog;  // kPetBarDialogId
  CGUIDialog ToyStateBarDialog;  // kToyBarDialogId
  CGUIDialog ToyDialog;          // kToyDialogId
};

PetToyDialogs& GetPetToyDialogs();

// y of the state bars (the character panel's height) and of the detail windows (that plus the
// soul-warrior window's height), from the two dialogs' backgrounds; a missing one counts 0.
int32_t PetStateBarY();
int32_t PetWindowY();

void BuildPetDialog();
void BuildPetStateBarDialog();
void BuildToyStateBarDialog();
void BuildToyDialog();

}  // namespace vaelmoor
