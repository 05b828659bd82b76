#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIInvenListBox;

// Draws one inventory grid from the own state: the bag grid (11007) with its tinted icons,
// marks and counts, the warehouse grid (24005) with its icons and counts, then the scroll bar.
// Nothing changes but the bag's expansion button. Main thread.
void RenderInvenListBox(CGUIInvenListBox& list);

// The alpha (0 to 255 and back each second) of the blinking overlays on items.
uint32_t BlinkAlpha();

}  // namespace vaelmoor
