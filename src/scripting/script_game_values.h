#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The blood-room value that CHECK_BLOOD_ROOM answers: the u32 at byte 12 of message 374 and at
// byte 16 of message 455. A message too short to hold it is left.
void OnBloodRoomMessage374(const uint8_t* message, size_t available);
void OnBloodRoomMessage455(const uint8_t* message, size_t available);

// The faction on/off value FACTION_ON_OFF answers; the handler of message 351 sets it.
void SetFactionOnOffValue(uint32_t value);

}  // namespace vaelmoor
