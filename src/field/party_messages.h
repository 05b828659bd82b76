#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The party, player-match and private-shop messages (155 to 214): their conditions, the
// party's end (160 and 162) and the match cancel (165) here, the rest handed to the stage's
// handlers with the local copy. Main thread, inside a receive step.
void OnPartyInvite(const uint8_t* message, size_t available);
void OnPartyInviteResult(const uint8_t* message, size_t available);
void OnPartyList(const uint8_t* message, size_t available);
void OnPartyMemberInfo(const uint8_t* message, size_t available);
void OnPartyDissolved(const uint8_t* message, size_t available);
void OnPeerPartyHpSp(const uint8_t* message, size_t available);
void OnPartyLeft(const uint8_t* message, size_t available);
void OnPlayerMatchRequest(const uint8_t* message, size_t available);
void OnPlayerMatchCancel(const uint8_t* message, size_t available);
void OnPlayerMatchStart(const uint8_t* message, size_t available);
void OnPlayerMatchEnd(const uint8_t* message, size_t available);
void OnPrivateShopOpen(const uint8_t* message, size_t available);
void OnPrivateShopState(const uint8_t* message, size_t available);
void OnPrivateShopClosed(const uint8_t* message, size_t available);
void OnPrivateShopItems(const uint8_t* message, size_t available);
void OnPrivateShopContents(const uint8_t* message, size_t available);
// 214: the stage's handler returns at once.
void OnPrivateShopNotice(const uint8_t* message, size_t available);

}  // namespace vaelmoor
