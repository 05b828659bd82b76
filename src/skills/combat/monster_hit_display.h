#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_Monster;
struct MonsterActionMsg;

// The hit kinds' step of the monster action message (MSG_DAMAGE1 to MSG_DAMAGE3), after the
// common update: the boss HP bar, the condition effect, flinch and push-back, the red tint, the
// damage number and the hit sparks. Main thread.
void ShowMonsterHit(MyStage& stage, jObject_Monster& monster, const MonsterActionMsg& message);

// The monster types that show the boss HP bar.
bool IsBossBarMonster(int32_t typeId);

}  // namespace vaelmoor
