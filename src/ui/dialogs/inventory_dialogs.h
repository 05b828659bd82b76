#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// What the character carries and can do: the inventory with its bag tabs, item grid,
// equipment slots and convenience panel, the bag-extension chooser it opens, and the skill
// window. Main thread.
struct InventoryDialogs {
  CGUIDialog InventoryDialog;        // 11000
  CGUIDialog InventoryExpandDialog;  // 75021
  CGUIDialog SkillDialog;            // 12000
};

InventoryDialogs& GetInventoryDialogs();

void BuildInventoryDialog();
void BuildInventoryExpandDialog();
void BuildSkillDialog();

// Copies the active convenience entries of the current page into its four places and gives
// statics 11062 to 11065 their icon frames; then counts the pages. With `show` the filled
// statics are shown too (the page buttons), else they stay as they are (the build).
void FillConvenientFunctionPage(bool show);

}  // namespace vaelmoor
