#pragma once

#include "gui/gui_dialog.h"
#include "gui/item_processing_ids.h"

namespace vaelmoor {

// The ids of these windows are named in gui/item_processing_ids.h (EnchantRepairControlId,
// TorvaMixtureControlId, ...), since gui, the stage and the own state reach them too.

// The item windows of the event and notice stretch of the game dialogs' build: the enchant
// repair, the NPC number entry (its opener makes its controls), the four-slot mixture, the cash
// storage with its gift box and the high-grade mix result. Main thread.
struct ItemProcessingDialogs {
  CGUIDialog EnchantRepairDialog;  // kEnchantRepairDialogId
  CGUIDialog NumberEntryDialog;    // kNpcNumberEntryDialogId
  CGUIDialog TorvaMixtureDialog;   // kTorvaMixtureDialogId
  CGUIDialog CashStorageDialog;    // kCashStorageDialogId
  CGUIDialog HighMixResultDialog;  // kHighMixResultDialogId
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
