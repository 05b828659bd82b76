#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// A player shadow summoned or dismissed: 12 i32 id (the owner); 16 i32 value (above 0 summons,
// 0 or below dismisses). The player-appear handler builds one too.
using PlayerShadowMsg = FieldMsg391;
static_assert(sizeof(PlayerShadowMsg) == 20);

// MyStage::OnPlayerShadow (391). A dismissal fades the owner's first shadow out (state 2, alpha
// 255); for the own character with the shadow skill 31206 or 32206, value 0 also removes that
// skill's icons. A summons replaces the owner's shadow: the own one in shadow slot 0 (only with a
// shadow skill and its record), fighting with the skill level's percentage of the own attack and
// combat values; another player's in a free slot from 1. Nothing without a scene with its map
// view. Main thread.
void OnPlayerShadow(MyStage& stage, const PlayerShadowMsg& message);

}  // namespace vaelmoor
