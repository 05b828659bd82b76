#pragma once

#include <span>

#include "gui/gui_dialog.h"
#include "gui/shop_window_ids.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor {

// The item storage's ids are named in gui/shop_window_ids.h (StorageControlId), since gui's
// grids, the stage's keys, the own state's checks and the courier reach the storage too; the
// earlier folders find its dialog by id (FindDialog(kStorageDialogId)).

// The item storage's dialog: its tabs, sort button, grid, money and expiry texts, money buttons
// and the expansion lock. Main thread.
struct StorageDialogs {
  CGUIDialog StorageDialog;  // kStorageDialogId
};

StorageDialogs& GetStorageDialogs();

void BuildStorageDialog();

// The storage's row of the dialog table, built right after the party menu's (the NPC shop's
// rows follow it).
std::span<const FeatureDialogRow> StorageDialogRows();

}  // namespace vaelmoor
