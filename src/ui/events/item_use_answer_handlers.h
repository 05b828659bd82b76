#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The message box's answers to item-use questions and to the messenger's questions. Each runs
// beside the closing of the box. Main thread.

// 37070 and 37706: the item at the inventory dialog's kept cell (sent directly).
void OnItemUseReplyInvCell();
// 37575: the item at the cell the box keeps, through the item-use checks.
void OnItemUseReplyByBox(const CGUIControl* control);
// 37571 and 37704: the prepared messages, after the room test for a pet or riding item.
void OnConfirmedItemReplyA();
void OnConfirmedItemReplyB();
// 37759 and 37761: the card album's mixing (message 574) and its card request.
void OnCardMixReply();
void OnCardMixShowReply();

// 37055: request 3100 with the guild name kept by the question; the name then empties.
void OnMessengerNameReply();
// 37057: request 3142 when the kept member name is the player's own.
void OnMessengerSelfReply();
// 37598 and 37599: request 3159 with answer 0 or 1, the kept name and value.
void OnMessengerRequestAnswer(uint32_t answer);
// 37008 and 37009: request 3604 with answer 0 or 1 and the kept name, which then empties.
void OnMessengerInviteAnswer(uint32_t answer);
// 37010 and 37011: request 3207 with answer 0 or 1 and the inviter's name, which stays.
void OnMessengerInviteAnswerB(uint32_t answer);
// 37661, the yes of the castle-war application's question: request 3504 from level 80 up.
void OnLevelRequestReply();
// 37555, the yes of the guild master question: request 3156 for the member chosen in list
// 14099 of the guild messenger, then 3102 for the guild's data; without a choice only a box.
void OnGuildMasterQuestionReply();

}  // namespace vaelmoor
