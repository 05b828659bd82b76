#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_Monster;
struct MonsterActionMsg;

// The death kinds' step of the monster action message (MSG_DIE, MSG_DIE2), after the common
// update: the explosion of two kinds, the own kill's quest notices and hunt count, the boss HP
// bar, the auto-hunt target, the killing blow with its number, then the death action and sound.
// It may add 50 to the message's hitY for the slots after this one. Main thread.
void HandleMonsterDeath(MyStage& stage, jObject_Monster& monster, MonsterActionMsg& message);

}  // namespace vaelmoor
