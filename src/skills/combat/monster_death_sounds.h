#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_Monster;

// The last step of a monster's death: the death action (MSG_DIE 4, MSG_DIE2 10) and, when the
// monster is in view, the death sound of its type heard from the local player (or from the
// monster itself without one). Main thread.
void PlayMonsterDeathSound(MyStage& stage, jObject_Monster& monster, uint8_t kind);

}  // namespace vaelmoor
