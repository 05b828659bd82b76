#pragma once

#include "gui/gui_dialog.h"
#include "gui/item_processing_ids.h"

namespace vaelmoor {

// The ids of the enchant repair, the number entry, the cash storage and the mix result are named
// in gui/item_processing_ids.h (EnchantRepairControlId, ...), since gui reaches them too.

// The control ids of the Torva mixture window: its two texts, the start, cancel and out buttons
// (the close button carries the out button's id), the two mode boxes, the two material cells,
// the additive cell and the result cell.
enum TorvaMixtureControlId {
  kTorvaMixtureDialogId = 70385,
  kTorvaMixtureText = 70386,
  kTorvaMixtureHint = 70387,
  kTorvaMixtureStartButton = 70388,
  kTorvaMixtureCancelButton = 70389,
  kTorvaMixtureOutButton = 70390,
  kTorvaMixtureMode0Check = 70391,
  kTorvaMixtureMode1Check = 70392,
  kTorvaMixtureFirstCell = 70393,
  kTorvaMixtureAdditiveCell = 70394,
  kTorvaMixtureSecondCell = 70395,
  kTorvaMixtureResultCell = 70396,
};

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
