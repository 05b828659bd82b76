#pragma once

namespace vaelmoor {

// The handlers of the band's replies that stand on their own: the inventory's second question
// and its cell, the NPC tickets' exchange and the event answer 1815. Main thread.
void OnItemUseSecondQuestionB();
// Message 361 with the cell the inventory dialog keeps for the item in use.
void OnItemUseReplyCell();
// Exchange message 216 for the first stack of ticket 8999021 (A) or 8999020 (B) in pocket 4;
// nothing when the pocket holds none.
void OnNpcTicketUseA();
void OnNpcTicketUseB();
void OnEventReplyNo1815();

}  // namespace vaelmoor
