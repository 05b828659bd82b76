#pragma once

#include "gui/create_chat_room_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The player-made chat rooms of the messenger: the room window with its lines, input line and
// member panel, the popup on a member, the name box that invites a player (to the room, or from
// the messenger's party page to the party) and the window that creates a room or changes its
// settings. Main thread.
struct ChatRoomDialogs {
  CGUIDialog ChatRoomDialog;            // 71542
  CGUIDialog ChatRoomMemberMenuDialog;  // 71519
  CGUIDialog InviteNameDialog;          // 71543
  CGUIDialog CreateChatRoomDialog;      // kCreateChatRoomDialogId
};

ChatRoomDialogs& GetChatRoomDialogs();

void BuildChatRoomDialog();
void BuildChatRoomMemberMenuDialog();
void BuildInviteNameDialog();
void BuildCreateChatRoomDialog();

}  // namespace vaelmoor
