#pragma once

#include <cstdint>

namespace vaelmoor {

// The yes of the bag's questions: each question gives one of these as its answer, and the reply
// cases run it. Main thread.

// Message 111 for `pocket`/`cell` straight to the link, without the item-use checks.
void SendItemUseDirect(int32_t pocket, int32_t cell);
// 37068, the yes of question 37616: the item of that question (its cell) is used (directly)
// once the bag has room; without a pocket to use it from, box 1110073.
void OnItemEffectUseReply(int32_t cell);
// 37069: the item of question 37619 (its pocket-3 cell), when the bag has room (message 111
// sent directly).
void OnItemUseReplyWithRoom(int32_t cell);
// 37938, the yes of the character-slot ticket's question 37937 about `ticket`: with 12
// characters on the account box 1074396; else the first unlocked pocket-3 stack of the ticket
// (8849037 or 8890236) goes through the item-use checks and the box is hidden. The question
// gives it as its answer; a reply with none runs it with ticket 0.
void OnWarpItemConfirm(int32_t ticket);
// 37030's answer: the unlock request (message 311) for the item the question was about; an item
// 8990116 in pocket 4 needs a free cell there first.
void OnItemUnlockReply(int32_t pocket, int32_t cell);
// 71075, the yes of question 71074 about the bag cell `cell`: message 815 with that cell.
void OnEventReply815(int32_t cell);

}  // namespace vaelmoor
