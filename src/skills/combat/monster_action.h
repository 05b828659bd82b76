#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

class MyStage;
class jObject_Monster;
struct MonsterActionMsg;

// MyStage::OnMonsterAction: applies field message 56 (from the field link, or built by the
// update of a monster the client runs) to every monster slot it names: the entry checks, the
// boss gauges, the common update and the kind's own step (hits, deaths and the attack sounds
// have theirs). The death step may lower the message's hitY for the slots after it. Main thread.
void OnMonsterAction(MyStage& stage, MonsterActionMsg& message);

// The text of a game-master diagnostic filled with the message kind, cut to 32 characters.
std::u16string MonsterActionGmText(std::u16string_view format, int32_t kind);

}  // namespace vaelmoor
