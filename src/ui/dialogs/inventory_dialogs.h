#pragma once

#include "gui/gui_dialog.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"

namespace vaelmoor {

// The inventory and skill windows' ids are named in gui/inventory_window_ids.h
// (InventoryControlId, SkillWindowControlId), since gui's lists and buttons, the field, the
// skills and the stage reach them too.

// The bag-extension chooser names its ids in gui/inventory_expand_ids.h
// (InventoryExpandControlId), since gui and the own state reach them too.

// What the character carries and can do: the inventory with its bag tabs, item grid,
// equipment slots and convenience panel, the bag-extension chooser it opens, and the skill
// window. Main thread.
struct InventoryDialogs {
  CGUIDialog InventoryDialog;        // kInventoryDialogId
  CGUIDialog InventoryExpandDialog;  // kInventoryExpandDialogId
  CGUIDialog SkillDialog;            // kSkillDialogId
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
