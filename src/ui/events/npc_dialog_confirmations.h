#pragma once

#include <cstdint>

namespace vaelmoor {

// Answers of the questions that NPC dialog buttons ask. Main thread.

// 37947, 37949, 37951 and 37953: the hell ticket 8871708 of pocket 3 enters the hell of the
// answer (message 484 with kind 14 to 17); without the ticket only a red notice.
void OnNpcTicketConfirm(uint32_t controlId);
// 37720, the yes of the OX quiz question: the NPC dialog goes and message 498 asks to join.
void OnNpcReply498();

}  // namespace vaelmoor
