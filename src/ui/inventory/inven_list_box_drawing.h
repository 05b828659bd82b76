#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIInvenListBox;

// Draws one inventory grid from its own source: the bag grid (11007) with its tinted icons,
// marks and counts, the warehouse (24005), trade (25005, 25006) and box contents (50527) grids,
// the look change's candidates (70931), the beauty shop's looks (71612), the storage window's two
// lists (73950, 70564) and the tutorial's practice bag (100002), then the scroll bar. Nothing
// changes but the bag's expansion button. Main thread.
void RenderInvenListBox(CGUIInvenListBox& list);

}  // namespace vaelmoor
