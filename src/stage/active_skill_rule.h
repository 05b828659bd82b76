#pragma once

#include <cstdint>

namespace vaelmoor {

// Whether switched-on skills may go on in (theme, stage): false on the maps where they must
// stop (every stage of some themes and of every theme from 100 on, single stages of others).
bool IsActiveSkillAllowedOn(int32_t theme, int32_t stage);
// The rule on the current theme and stage.
bool IsActiveSkillAllowedHere();

}  // namespace vaelmoor
