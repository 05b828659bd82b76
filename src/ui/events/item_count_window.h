#pragma once

namespace vaelmoor {

class CGUIControl;

// OnNpcItemCountButton (49421): the bag opens beside the NPC's item count window 75041, the
// calling dialog closes (from the bag only its side strip folds), and the window shows at the
// bag's right edge. Main thread.
void OnNpcItemCountButton(const CGUIControl* control);
// ResetItemCountWindow (75051-75053): the window's name and cost texts emptied, the item slot
// 75042 emptied and the four material slots' kind and count words set to -1.
void ResetItemCountWindow();

}  // namespace vaelmoor
