#pragma once

namespace vaelmoor {

class CGUIControl;

// The messenger window's social buttons: its chat rooms (the form, joining, the room's options,
// restore and invitations), the party and follower invitations by typed name, the block name
// box, the fee ratio dialog and the letter to a friend. Names sent go cut on a whole character
// in the client's code page. Main thread, inside a GUI event.
void OnChatRoomCreateButton();
void OnChatRoomCallFriendsButton();
void OnChatRoomJoinButton();
void OnChatRoomOptionButton();
void OnChatRoomRestoreButton();
void OnChatRoomInviteButton();
void OnChatRoomInviteConfirm();
void OnPartyAddButton();
void OnPartyAddConfirm();
void OnBlockAddButton();
void OnFollowerInviteButton();
void OnFollowerInviteConfirm(CGUIControl* control);
void OnMentorChangeFeeButton();
void OnFriendSendLetterButton();
// The couple page's button: the couple window, unless the player is busy or at war.
void OnCoupleButton();

// Whether the party recruitment board may be used here; false after its notice.
bool IsPartyBoardAllowedHere();

}  // namespace vaelmoor
