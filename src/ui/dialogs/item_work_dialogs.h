#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The last item windows of the game dialogs' build: the selection box, recycling, the item
// service window's mode bar, the look change, equipment refining and item upgrading. Main
// thread.
struct ItemWorkDialogs {
  CGUIDialog SelectBoxDialog;       // 50526
  CGUIDialog RecycleDialog;         // 70755
  CGUIDialog UnificationBarDialog;  // 70891
  CGUIDialog LookChangeDialog;      // 70928
  CGUIDialog EquipRefineDialog;     // 71687
  CGUIDialog UpgradeItemDialog;     // 75041
};

ItemWorkDialogs& GetItemWorkDialogs();

void BuildSelectBoxDialog();
void BuildRecycleDialog();
// Hangs below the item service window where it stands when this runs.
void BuildUnificationBarDialog();
// Then the infinity dungeon's dialogs.
void BuildLookChangeDialog();
// Then the TraGr event's dialogs.
void BuildEquipRefineDialog();
// Then the build's last feature dialogs: the AD raid ranking, the CW_ATT ranking when its
// object exists, and the auto-hunt windows.
void BuildUpgradeItemDialog();

}  // namespace vaelmoor
