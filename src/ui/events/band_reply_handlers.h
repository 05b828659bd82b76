#pragma once

#include <cstdint>

namespace vaelmoor {

// The handlers of the band's replies that stand on their own: the inventory's second questions
// and its cell, the NPC tickets' exchange and NPC replies, the quest choice, the skill group
// reset, the league and event answers and the war entries. Main thread.
void OnItemUseSecondQuestionB();
// 70332: with the local player, the second question (kind 70331) in the text of its side (1074343
// for side 0, 1074342 for side 1, empty for others) with the own character's name.
void OnItemUseSecondQuestion();
// The NPC dialog's replies that close it and send one value: 660 with 3 (70615), 658 with 2
// (70617) and 658 with 5 (70620).
void OnNpcReply660a();
void OnNpcReply658b();
void OnNpcReply658d();
// The second buttons of the wedding ceremony's questions: 70618 (the first partner) sends 658
// with 2 once that partner has answered twice, else 3, then marks the partner's answer 2; 70621
// (the second partner) sends 4 while that partner has answered fewer than twice, else 5.
void OnNpcReply658c();
void OnNpcReply658e();
// The yes of the inventory's item questions 70511 and 70516: the item at the kept pocket and
// the cell the box keeps, sent directly (nothing for a cell of -1). 70512 needs the local
// player in an activity (its activity state not 0) without its fishing byte at 1, else box
// 1041083. 70517 refuses on the chaos server war's maps (1065207), outside an activity state
// above 1 (1041065) and for item 8892001 whose use count is below 1 (1010069).
void OnItemUseConfirm70512(int32_t keptCell);
void OnItemUseConfirm70517(int32_t keptCell);
// The two answers of question 70505 (1 yes, 0 no; the yes also hides the messenger window):
// message 662 while the local player's activity state is 3, else 528.
void OnQuestChoiceYes();
void OnQuestChoiceNo();
// 70927: message 780 for the skill group's reset with the last pocket-3 stack of the reset item
// 8841019 (the group and skill record the question was asked about); nothing without one.
void OnSkillGroupResetConfirm(uint8_t group, int32_t record);
// The yes of the league question 70809: the information and exit windows go; while the league's
// waiting dialog shows, the white notice 1065145 instead of the request (1816 with 1).
void OnEventReplyYes1816();
// The entry requests of the chaos war (774) and the cross-server chaos war (786), header only;
// nothing on a cash-shop map (theme 77).
void SendChaosWarJoinRequest();
void SendChaosServerWarJoinRequest();
// The yes of the whisper-of-monster event's two result questions (70671 for the host result
// window 70667, 70679 for the result window 70673): message 1021 with the window's check box,
// then the window goes. Nothing while the event has no such window.
void OnWhisperEventOk(uint32_t controlId);
// 70341: message 908 for the item the NPC dialog's exchange button offered, once both the item
// and the button are known.
void OnNpcItemExchangeYes();
// 70623: the item goes into the special equipment slot that asked (message 684 with its slot
// code and the dragged item's index), and the slot shows effect 126 where it stands (the
// stage's held effect).
void OnSpecialSlotEquipReply();
// Message 361 with the cell the inventory dialog keeps for the item in use.
void OnItemUseReplyCell();
// Exchange message 216 for the first stack of ticket 8999021 (A) or 8999020 (B) in pocket 4;
// nothing when the pocket holds none.
void OnNpcTicketUseA();
void OnNpcTicketUseB();
void OnEventReplyNo1815();

}  // namespace vaelmoor
