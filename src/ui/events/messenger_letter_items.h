#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The row buttons beside the messenger window's letter lists: each opens the letter item dialog
// (71356) on the item attached to its row's letter, received (71378-71388) or sent
// (kMessengerSentItemRowFirst-kMessengerSentItemRowLast). Main thread, inside a GUI event.
void OnReceivedLetterItemRow(CGUIControl* control, uint32_t controlId);
void OnSentLetterItemRow(CGUIControl* control, uint32_t controlId);
// The shout's item window (70513) on the last shout's attached item: the window keeps its own
// copy of the shout (g_ShoutWindowRecord), which its cell and the cell's marks read. Main thread,
// inside the stage's right release.
void OpenShoutItemWindow();

}  // namespace vaelmoor
