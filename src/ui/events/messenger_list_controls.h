#pragma once

#include <cstdint>

namespace vaelmoor {

// The messenger window's list buttons: each reads the selected row of its list, takes the
// player's name from it and sends the matching messenger request, some after a question. The
// lists change only when the messenger server answers. Main thread.

// The mentor list 71560: a row's button (71561-71565), the kick question and its reply.
void OnMessengerRowButton(uint32_t controlId);
void OnNameListConfirmButton();
void OnNameListConfirmReply();
// The chat-room list kMessengerRoomList: the join reply for its selected room.
void OnListEntryReply();
// The chat room's member list: the kick question, its reply and the slot question's reply.
void OnMemberListButton();
void OnMemberListReply();
void OnMemberListReplyB();
// The friend list kMessengerFriendList: delete and whisper act on exactly one selected friend.
void OnFriendSingleButton();
void OnFriendWhisperButton();
// The friend list's row menu 71322, for the row it opened on: the row's number request (3010),
// the slash command on the row's name and the row's guild request (3114).
void OnRowMenuFirstButton();
void OnRowMenuSlashButton();
void OnRowMenuThirdButton();
// The block lists 71416 and 71423: remove the selected names; add the friends selected in 71312.
void OnPairedListRemoveButton();
void OnPairedListAddReply();

}  // namespace vaelmoor
