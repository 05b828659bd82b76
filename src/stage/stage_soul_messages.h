#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// The soul-warrior messages the stage hands to the soul state: a character's soul level-up
// (607), the soul slot list (613), a soul equip (616) and the equipped soul's EXP (618).
void OnSoulLevelUp(MyStage& stage, const uint8_t* message, size_t size);
void OnSoulSlotList(MyStage& stage, const uint8_t* message, size_t size);
void OnSoulEquipBroadcast(MyStage& stage, const uint8_t* message, size_t size);
void OnSoulExpMessage(MyStage& stage, const uint8_t* message, size_t size);

}  // namespace vaelmoor
