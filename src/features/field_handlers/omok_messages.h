#pragma once

#include <cstdint>

namespace vaelmoor {

// The omok board game's field messages, each given the dispatcher's local copy: a character's
// seat state (394, 20 bytes), a seat taken with its title (395, 84) and the game message with
// invitations, answers, moves, chat and leaving (396, 256). Main thread.
void OnOmokSeatState(const uint8_t* record);
void OnOmokSeatTitle(const uint8_t* record);
void OnOmokMessage(const uint8_t* record);

}  // namespace vaelmoor
