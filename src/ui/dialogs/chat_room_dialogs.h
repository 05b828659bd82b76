#pragma once

#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The ids of these windows but the room form are named in gui/chat_room_ids.h
// (ChatRoomControlId), since gui, the messenger server and the stage reach them too.

// The player-made chat rooms of the messenger: the room window with its lines, input line and
// member panel, the popup on a member, the name box that invites a player (to the room, or from
// the messenger's party page to the party) and the window that creates a room or changes its
// settings. Main thread.
struct ChatRoomDialogs {
  CGUIDialog ChatRoomDialog;            // kChatRoomDialogId
  CGUIDialog ChatRoomMemberMenuDialog;  // kChatRoomMemberMenuDialogId
  CGUIDialog InviteNameDialog;          // kInviteNameDialogId
  CGUIDialog CreateChatRoomDialog;      // kCreateChatRoomDialogId
};

ChatRoomDialogs& GetChatRoomDialogs();

void BuildChatRoomDialog();
void BuildChatRoomMemberMenuDialog();
void BuildInviteNameDialog();
void BuildCreateChatRoomDialog();

}  // namespace vaelmoor
