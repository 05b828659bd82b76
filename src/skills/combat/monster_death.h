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

// The progress notice of one quest for a kill: the script's name and needed count against the
// record's `count`; a line unless the name is empty or the count is above the need.
void ShowQuestKillNotice(int32_t questId, int32_t count);

}  // namespace vaelmoor
