#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The item windows of the event and notice stretch of the game dialogs' build: the enchant
// repair, the NPC number entry (its opener makes its controls), the four-slot mixture, the cash
// storage with its gift box and the high-grade mix result. Main thread.
struct ItemProcessingDialogs {
  CGUIDialog EnchantRepairDialog;  // 70409
  CGUIDialog NumberEntryDialog;    // 70476
  CGUIDialog TorvaMixtureDialog;   // 70385
  CGUIDialog CashStorageDialog;    // 70563
  CGUIDialog HighMixResultDialog;  // 19019
};

ItemProcessingDialogs& GetItemProcessingDialogs();

void BuildEnchantRepairDialog();
void BuildNpcNumberEntryDialog();
void BuildTorvaMixtureDialog();
void BuildCashStorageDialog();
// The dialog table's block of the cash storage window: the window, then the second run of the
// item service modes.
void BuildCashStorageWindow();
void BuildHighMixResultDialog();

}  // namespace vaelmoor
