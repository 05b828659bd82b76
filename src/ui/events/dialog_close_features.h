#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// What the shared close buttons do for the feature windows before the dialog is hidden: the
// refine and reward-slot dialogs, the numbered-button window 71919, the beauty shop, the event
// notices with the guild cafe, the gamble, the user information, the soul window and its help,
// the messenger and the look change. `workingId` is the close button's id. Main thread.
void RunDialogCloseFeatureCleanups(CGUIDialog& dialog, uint32_t workingId);
// The beauty shop's and the messenger's part that comes after the shop buy buttons' reset.
void RunDialogCloseFeatureTail(CGUIDialog& dialog);
// The help page folds back into the soul window, which widens to show its skill list again
// while the own character is in its second form.
void FoldSoulHelp(CGUIDialog& help);
// An inventory-style list loses its pressed cell and scrolls back to its top.
void ResetInvenListToTop(CGUIDialog& dialog, uint32_t listId);

}  // namespace vaelmoor
