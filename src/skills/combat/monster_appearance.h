#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The monster appearance and state messages. Main thread; each ends silently without a scene
// and its map view.
// MyStage::OnMonsterList (66): places up to 50 monsters in their current actions; a count
// outside 0..50 is taken as 50 at most (the message holds no more entries).
void OnMonsterList(MyStage& stage, const FieldMsg66& message);
// MyStage::OnMonsterSpawn (63): places one monster in place of any with its id; may change the
// message's mode byte.
void OnMonsterSpawn(MyStage& stage, FieldMsg63& message);
// MyStage::OnMonsterDamageNumber (67): a floating number over a monster.
void OnMonsterDamageNumber(MyStage& stage, const FieldMsg67& message);
// MyStage::OnMonsterStats (405): four combat values of a monster.
void OnMonsterStats(MyStage& stage, const FieldMsg405& message);

}  // namespace vaelmoor
