#pragma once

namespace vaelmoor {

// Reply handlers of the message box that belong to no dialog of their own. Each runs after the
// case has closed the box. Main thread.

// 70890: the tier item the inventory asked about, compared with the tier item held.
void OnTierItemUseConfirm();
// 70888: the item the inventory asked about is used, only while the bag shows pocket 3 (a tab
// changed under the box would use another pocket's cell).
void OnItemUseConfirmC();
// 70898: the count typed into the count dialog 33000 for the pending item (message 35).
void OnCountDialogConfirm();
// 37622: the monster-dictionary piece the pending item stands for is used unless the dictionary
// already holds it.
void OnDictionaryPieceUseConfirm();

}  // namespace vaelmoor
