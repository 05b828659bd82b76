#pragma once

#include "gui/gui_dialog.h"
#include "gui/item_reset_ids.h"

namespace vaelmoor {

// The three item-reset dialogs of one layout, the faction list and the chestnut dialog, all at
// (250, 150). Main thread.
struct ItemResetDialogs {
  CGUIDialog EnchantInitDialog;   // kEnchantInitDialogId
  CGUIDialog EnchantInitDialog2;  // kEnchantInit2DialogId
  CGUIDialog SoulInitDialog;      // kSoulInitDialogId
  CGUIDialog FactionListDialog;   // kFactionListDialogId
  CGUIDialog ChestnutDialog;      // kChestnutDialogId
};

ItemResetDialogs& GetItemResetDialogs();

void BuildEnchantInitDialog();
void BuildEnchantInitDialog2();
void BuildSoulInitDialog();
void BuildFactionListDialog();
void BuildChestnutDialog();

// The faction list's toggle: hides the list when shown; when hidden, makes its run-time
// controls again (the heading, the list shown, the add and cancel buttons) and shows it.
void ToggleFactionListDialog();

}  // namespace vaelmoor
