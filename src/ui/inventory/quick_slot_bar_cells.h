#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The quick-slot bar's cells 19001-19018 and the pet bar's cell 18409: each shows one entry of
// the live quick-slot table, and a left click drops what is held into it or picks it up, every
// change sent as message 168. Main thread.
void RenderQuickSlotBarCell(CGUISlot& slot);
void QuickSlotBarLeftClick(CGUISlot& slot);

// The live table's entry a cell shows (19001 + n -> n, 18409 -> 20), -1 for other ids.
int32_t QuickSlotEntryOfCell(int32_t cellId);

}  // namespace vaelmoor
