#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// Draws one inventory grid from the own state: the bag grid (11007) with its tinted icons,
// marks and counts, the warehouse grid (24005) with its icons and counts, then the scroll bar.
// Nothing changes but the bag's expansion button. Main thread.
void RenderInvenListBox(CGUIInvenListBox& list);

}  // namespace vaelmoor
