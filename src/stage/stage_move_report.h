#pragma once

#include <cstdint>
#include <optional>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The own character's position as the peers learn it: the PlayerSync it reports (type 38, 124
// bytes) and the PlayerMoveTo (type 40, 36 bytes) that answers one peer's PlayerSync. Main thread.

// The own PlayerSync, the one builder of it: the layout's defaults with the own player's id, x, y,
// speed, facing, guild id + 1, bonus item kind x 1000 + side id + 1 and the spirit byte. None
// without an own player.
std::optional<FieldMsg38> BuildFieldMsg38(const MyStage& stage);
// The own report of a guild change: the own PlayerSync with the own pets that are out, each
// position rounded to 0.1.
std::optional<FieldMsg38> BuildGuildReport(const MyStage& stage);

// MyStage::SendMoveReport: the own PlayerSync broadcast to the peers when id is the own
// character's, with the own pets that are out and walk or fly; three times unless UDP goes over TCP
// on the faction maps, four more times on a player-attack map while the relay's large buffer is on.
void SendMoveReport(MyStage& stage, int32_t id);

// MyStage::AnswerPeerSync: the own PlayerMoveTo sent to the peer whose PlayerSync arrived, then
// each own pet that is out: a walking one's PetMoveto to that peer, a flying one's PetMoveBirdTo
// to everybody (a pool-A pet the own character rides as the rider drives it).
void AnswerPeerSync(MyStage& stage, int32_t peer);

}  // namespace vaelmoor
