#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;

// The item-use and quick-slot messages the bag, the quick-slot cells and the quick-slot keys
// all send. Main thread.

// The item use (111): pocket and cell, through the field link's item-use check.
void SendItemUseRequest(int32_t pocket, int32_t cell);
// An item used where the player stands (112): its position cut to whole numbers (0 without a
// player), pocket and cell, through the field link's item-action check.
void SendItemUseAt(const jObject_MyPlayer* player, int32_t pocket, int32_t cell);
// The player condition (727, effect value 200) to the peers around, then to the relay with
// the own character id as its serial.
void SendPlayerCondition(uint16_t kind);
// One quick-slot entry (168): row, column, content and its two source words, the form byte.
void SendQuickSlotAssignment(int32_t row, int32_t cell, int32_t content, int32_t tab, int32_t index,
                             uint8_t form);

}  // namespace vaelmoor
