#pragma once

namespace vaelmoor {

class CGUIControl;

// NPC dialog options that open an item window beside the bag. Each closes the NPC dialog first.
// Main thread.

// OnNpcOpen70385Option (49088): the Torva mixture dialog 70385 with its three slots empty;
// nothing while the item service window 800000 is shown.
void OnNpcOpen70385Option(CGUIControl* control);
// OnNpcOpen70409Option (49105): the enchant repair dialog 70409 with its slot empty.
void OnNpcOpen70409Option(CGUIControl* control);

}  // namespace vaelmoor
