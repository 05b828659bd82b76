#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the chat room window, the popup on one of its members and the name box that
// invites a player (to the room, or from the messenger's party page to the party). Here rather
// than beside the builders because gui's drawing, the messenger server's room handlers, the item
// gates, the stage and the features reach the room's controls too.
enum ChatRoomControlId : uint32_t {
  // The room window: its lines, input line and title, the info button that opens the member
  // panel with the member list and a slot button per list row, and the invite and option buttons
  // below the lines.
  kChatRoomDialogId = 71542,
  kChatRoomCloseButton = 71535,
  kChatRoomMinimiseButton = 71518,
  kChatRoomLines = 71545,
  kChatRoomInputEdit = 71548,
  kChatRoomTitle = 71500,
  kChatRoomInfoButton = 71499,
  kChatRoomMemberPanel = 71502,
  kChatRoomMemberList = 71503,
  kChatRoomSlotFirst = 71506,
  kChatRoomSlotLast = 71515,
  kChatRoomNameText = 10025,
  kChatRoomInviteButton = 71543,
  kChatRoomOptionButton = 71501,
  kChatRoomTooltip = 10041,
  // The popup on a member: the member's information and the removal from the room.
  kChatRoomMemberMenuDialogId = 71519,
  kChatRoomMemberInfoButton = 71520,
  kChatRoomMemberRemoveButton = 71521,
  // The name box: one place for two OKs, the opener shows the one of its mode.
  kInviteNameDialogId = 71543,
  kInviteNamePrompt = 71334,
  kInviteNameEdit = 71335,
  kInviteNameRoomOkButton = 71332,
  kInviteNamePartyOkButton = 29515,
};

}  // namespace vaelmoor
