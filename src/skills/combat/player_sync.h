#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;
class jObject_Player;

// Relay message 47, PlayerDead: the character index at 12, the dead state (i8) at 16.
struct PlayerDeadMsg : FieldMsgBytes<20> {};
static_assert(sizeof(PlayerDeadMsg) == 20 && sizeof(FieldMsg38) == 124);

// MyStage::OnPlayerSync: a character's synchronisation (relay 38): facing, speed, position, the
// guild and war values with the bonus kind, its spirit, the big-hit mark and the ground motion;
// a dead character is cleaned up again. The own index only arrives through the broadcast's
// loopback and acts on the local player. Nothing without a scene with its map view, or for an
// index nobody has. Main thread.
void OnPlayerSync(MyStage& stage, const FieldMsg38& message);
// MyStage::OnPlayerDead: the dead state (relay 47); a death knocks the character down, clears
// its effects and, in view, plays its death sound; the own death also empties HP and tells the
// field server (message 71) except on the event map.
void OnPlayerDead(MyStage& stage, const PlayerDeadMsg& message);

// jObject_Player::ReleaseEffects and jObject_MyPlayer::ReleaseEffects: every owned effect of the
// character deleted and the list emptied without storage.
void ReleaseEffects(jObject_Player& player);
void ReleaseEffects(jObject_MyPlayer& player);

// The relay's handlers of 38 and 47: a copy shorter than the message is refused.
void OnRelayPlayerSync(const uint8_t* record, size_t size);
void OnRelayPlayerDead(const uint8_t* record, size_t size);

}  // namespace vaelmoor
