#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The duel's start and end as the field server sends them.
using DuelStartMsg = FieldMsg166;  // 12 i32 idA; 16 i32 idB; 20 i32 seconds
using DuelEndMsg = FieldMsg167;    // 12 i32 idResult; 16 i32 count; 20 i32 value
static_assert(sizeof(DuelStartMsg) == 24);
static_assert(sizeof(DuelEndMsg) == 24);

// MyStage::OnDuelStart (166): DuelRunning = 1 and the duel's windows close. A duel of two others
// only tells so (text 1065030); with the own character in it the summoned pet is sent back, both
// fighters and their shadows take the duel flag (their stance is cleared) and the stage's
// countdown of `seconds` x 40 frames starts; when the other fighter is not here only the text
// shows. Nothing without a scene with its map view or without the own character.
void OnDuelStart(MyStage& stage, const DuelStartMsg& message);

// MyStage::OnDuelEnd (167): DuelRunning = 0, the result is shown for 600 frames when it is about
// the own character, else 200, every duel flag is cleared, and on theme 10, stages 61 and 62, the
// result's notice lines follow.
void OnDuelEnd(MyStage& stage, const DuelEndMsg& message);

}  // namespace vaelmoor
