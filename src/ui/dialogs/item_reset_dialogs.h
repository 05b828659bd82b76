#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The three item-reset dialogs of one layout, the faction list and the chestnut dialog, all at
// (250, 150). Main thread.
struct ItemResetDialogs {
  CGUIDialog EnchantInitDialog;   // 70200
  CGUIDialog EnchantInitDialog2;  // 70210
  CGUIDialog SoulInitDialog;      // 70434
  CGUIDialog FactionListDialog;   // 70327
  CGUIDialog ChestnutDialog;      // 70300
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
