#pragma once

namespace vaelmoor {

class CGUISlot;

// The item cell 24309 of the shout window (24305): the linked bag item's icon and marks.
// Main thread.
void RenderShoutItemCell(CGUISlot& slot);

}  // namespace vaelmoor
