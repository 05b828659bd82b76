#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The requests about another player from the player popup (kUserInfoDialogId) and the name menu
// (28020): each runs its refusals in order, then sends its message for the popup's player (the
// menu's buttons first look the chosen name up among the scene's players) and remembers whom it
// asked. Every refusal leaves the popup open and sends nothing. Main thread.

// kUserInfoTradeButton, 28027: the trade request (146).
void OnPeerTradeRequestButton(CGUIControl* control, uint32_t controlId);
// kUserInfoPartyButton, 28026: the party invitation (155); from the menu the menu stays open unless
// the popup shows too.
void OnPeerPartyInviteButton(CGUIControl* control, uint32_t controlId);
// kUserInfoMatchButton: the match request (164), within ten levels of the own.
void OnPeerPvpRequestButton(CGUIControl* control);

}  // namespace vaelmoor
