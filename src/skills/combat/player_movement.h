#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;
class jObject_Seance;

// The relay's movement messages as the dispatcher copies them (header included, fixed sizes).
struct PlayerMoveMsg : FieldMsg39 {};    // 39, 385 (shadow form)
struct PlayerMoveToMsg : FieldMsg40 {};  // 40
struct PlayerSpeedMsg : FieldMsg41 {};   // 41, 384 (shadow form)
struct PlayerJumpMsg : FieldMsg42 {};    // 42, 386 (shadow form)
struct ShadowWarpMsg : FieldMsg390 {};   // 390
struct PlayerPlaceMsg : FieldMsg744 {};  // 744, from the server only
static_assert(sizeof(PlayerMoveMsg) == 48 && sizeof(PlayerMoveToMsg) == 36 &&
              sizeof(PlayerSpeedMsg) == 44 && sizeof(PlayerJumpMsg) == 40 &&
              sizeof(ShadowWarpMsg) == 28 && sizeof(PlayerPlaceMsg) == 36);

// MyStage::OnPlayerMove and its neighbours: the movement of another player, a player shadow (the
// shadow-form ids) or, for the local character's id in the player form, the local player. They
// set position, facing and speeds, pick the ground or jump motion, move the mover's summoned
// spirit and play the jump sounds. A message that names nobody, or arrives without a scene or a
// local player, changes nothing. Main thread.
void OnPlayerMove(MyStage& stage, const PlayerMoveMsg& message);
void OnPlayerMoveTo(MyStage& stage, const PlayerMoveToMsg& message);
void OnPlayerSpeed(MyStage& stage, const PlayerSpeedMsg& message);
void OnPlayerJump(MyStage& stage, const PlayerJumpMsg& message);
// Every in-use shadow with the message's id is moved (no local player needed).
void OnShadowWarp(MyStage& stage, const ShadowWarpMsg& message);
// A character's spirit behind it at (x, y) by the spirit's kind: 80 back and 100 up, 65 and 100
// for the three large kinds, else 50 and 80.
void PlaceSpiritBehind(jObject_Seance& spirit, double x, double y, int8_t facing);
// The server's placement: position, speed, motion and facing, without any gate.
void OnPlayerPlace(MyStage& stage, const PlayerPlaceMsg& message);

}  // namespace vaelmoor
