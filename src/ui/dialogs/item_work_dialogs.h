#pragma once

#include "gui/gui_dialog.h"
#include "gui/item_work_ids.h"

namespace vaelmoor {

// The item work windows' ids are named in gui/item_work_ids.h (ItemWorkControlId), since the item
// listing replies, gui, the stage and the own state reach them too.

// The last item windows of the game dialogs' build: the selection box, recycling, the item
// service window's mode bar, the look change, equipment refining and item upgrading. Main
// thread.
struct ItemWorkDialogs {
  CGUIDialog SelectBoxDialog;       // kSelectBoxDialogId
  CGUIDialog RecycleDialog;         // kRecycleDialogId
  CGUIDialog UnificationBarDialog;  // kUnificationBarDialogId
  CGUIDialog LookChangeDialog;      // kLookChangeDialogId
  CGUIDialog EquipRefineDialog;     // kEquipRefineDialogId
  CGUIDialog UpgradeItemDialog;     // kUpgradeItemDialogId
};

ItemWorkDialogs& GetItemWorkDialogs();

void BuildSelectBoxDialog();
void BuildRecycleDialog();
// Hangs below the item service window where it stands when this runs.
void BuildUnificationBarDialog();
void BuildLookChangeDialog();
void BuildEquipRefineDialog();
void BuildUpgradeItemDialog();

}  // namespace vaelmoor
