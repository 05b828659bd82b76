#pragma once

namespace vaelmoor {

class CGUIControl;

// The player popup's (kUserInfoDialogId) whisper, guild information, friend and couple buttons, for
// the player the popup was opened for. Main thread.

// kUserInfoWhisperButton: the popup closes and the chat line whispers to the player, focused.
void OnUserInfoWhisperButton(CGUIControl* control);
// kUserInfoGuildButton: messenger request 3114 with the player's name (box 1051069 without a
// guild); the popup's request then waits.
void OnUserInfoMessengerButton();
// kUserInfoFriendButton: friend request 3602 for a named peer on the current map, unless the friend
// list is full (1044032) or holds the name already (1044021).
void OnPeerAddFriendButton(CGUIControl* control);
// kUserInfoCoupleButton: message 538 for the player's couple information.
void OnCoupleInfoButton();

}  // namespace vaelmoor
