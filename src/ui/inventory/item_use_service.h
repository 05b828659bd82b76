#pragma once

#include <cstdint>

namespace vaelmoor {

// The item-use service of the receiving windows, as the grid asks it: (item id, cell, pocket).
// It answers with the receiving windows' rules (ui/inventory/item_receiving_windows.h). Main
// thread.
bool IsItemUseAllowed(int32_t itemId, int32_t cell, int32_t pocket);
bool IsItemUseRefused(int32_t itemId, int32_t cell, int32_t pocket);
void UseInventoryItem(int32_t itemId, int32_t cell, int32_t pocket);

}  // namespace vaelmoor
