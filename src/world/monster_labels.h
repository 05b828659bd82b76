#pragma once

#include <cstdint>

namespace vaelmoor {

// Whether a monster kind shows its name box, and its life gauge (the same kinds show neither).
bool IsMonsterNameShown(int32_t kind);
bool IsMonsterGaugeShown(int32_t kind);
// How many font heights a kind's label moves down the screen (negative: up); 0 for most kinds.
int32_t MonsterLabelFactor(int32_t kind);
// The box under a monster's name: 43, 67 or 91 pixels for a name width below 43, 43..66, 67 on.
int32_t MonsterLabelBoxWidth(int32_t nameWidth);

}  // namespace vaelmoor
