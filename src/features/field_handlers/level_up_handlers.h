#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The level-up (93) with its effects and the beginner-window request, the beginner windows
// once the request's countdown has run out, the best-times list (450), the server's
// acknowledgement (717) and the battle value (718). Main thread, inside a receive step or the
// stage update.
void OnLevelUp(MyStage& stage, const FieldMsg93& message);
void ShowBeginnerWindows(MyStage& stage);
void OnBestTimes(MyStage& stage, const FieldMsg450& message);
void OnServerAck(MyStage& stage, const FieldMsg717& message);
void OnBattleValue(MyStage& stage, const FieldMsg718& message);

}  // namespace vaelmoor
