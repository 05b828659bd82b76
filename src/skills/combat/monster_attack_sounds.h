#pragma once

namespace vaelmoor {

class MyStage;
class jObject_Monster;

// The closing step of a monster's attack or technique: the flat sounds of five boss types,
// then, in view, the attack sound of the monster's type and attack number heard from the local
// player (or from the monster without one); the push-back always ends. Main thread.
void PlayMonsterAttackSound(MyStage& stage, jObject_Monster& monster);

}  // namespace vaelmoor
