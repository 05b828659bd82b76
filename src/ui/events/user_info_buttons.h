#pragma once

namespace vaelmoor {

class CGUIControl;

// The player popup's (36000) whisper, guild information, friend and couple buttons, for the
// player the popup was opened for. Main thread.

// 36004: the popup closes and the chat line whispers to the player, focused.
void OnUserInfoWhisperButton(CGUIControl* control);
// 36008: messenger request 3114 with the player's name (box 1051069 without a guild); the
// popup's request then waits.
void OnUserInfoMessengerButton();
// 36009: friend request 3602 for a named peer on the current map, unless the friend list is
// full (1044032) or holds the name already (1044021).
void OnPeerAddFriendButton(CGUIControl* control);
// 36010: message 538 for the player's couple information.
void OnCoupleInfoButton();

}  // namespace vaelmoor
