#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The equipment cells that take one held piece by a left click: 70206 (dialog 70200), 70216
// (70210), 70440 (the soul reset window 70434) and the repair-enchant cell 70412 (70409). A
// refusal changes nothing and says nothing. Main thread.
void EquipmentCellLeftClick(CGUISlot& slot);
void SoulEquipmentCellLeftClick(CGUISlot& slot);
void SoulResetCellLeftClick(CGUISlot& slot);
void RepairEnchantCellLeftClick(CGUISlot& slot);

// The equipment rule for a pocket-1 id; `withStarterWeapons` adds the 8000001-8009999 weapon
// bands (cells 70206 and 70216).
bool EquipmentCellTakes(int32_t id, bool withStarterWeapons);

}  // namespace vaelmoor
