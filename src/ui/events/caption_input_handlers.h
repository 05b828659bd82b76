#pragma once

namespace vaelmoor {

// The NPC's amount window (dialog 70476): the NPC button builds and shows it in place of the
// NPC dialog; its confirm checks the typed amount against the money and the lowest amount and
// sends it. Main thread.
void OnNpcAmountDialogButton();
void OnAmountDialogConfirm();

}  // namespace vaelmoor
