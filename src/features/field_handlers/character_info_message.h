#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Message 567, a player's information: the record is kept for the information window, the
// messenger's information window (kMessengerUserInfoDialogId) gives way, and the player popup
// (kUserInfoDialogId) opens beside the character window (25000) or at (400, 200). The name of the
// character the messenger's view shows goes to the clipboard. Main thread, inside a receive step.
void OnCharacterInfoMessage(const uint8_t* record, size_t size);

}  // namespace vaelmoor
