/*
 * Writes the value into the shared scripting state, from which FactionOnOff answers.
 */
#include "scripting/script_game_values.h"

#include "scripting/scripting_state.h"

namespace vaelmoor {

void SetFactionOnOffValue(uint32_t value) {
  GetScriptingState().FactionOnOffValue = value;
}

}  // namespace vaelmoor
