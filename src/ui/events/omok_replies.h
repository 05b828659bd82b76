#pragma once

#include <cstdint>

namespace vaelmoor {

// The omok message-box replies, each a message 396 for the game: 29216 leaves (seat, record
// and board reset, command 444), 29219 joins (refused with 1020031 while seated), 29221 and
// 29222 accept or refuse an invitation, 29237 restarts the board.
void OnOmokLeave();
void OnOmokJoin();
void OnOmokInviteAnswer(uint32_t controlId);
void OnOmokRestart();

}  // namespace vaelmoor
