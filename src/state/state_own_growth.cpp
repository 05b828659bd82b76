/*
 * Reads the growth byte from any existing state, without asking whether it is loaded.
 */
#include "state/state_own_growth.h"

#include "state/my_info_state.h"
#include "state/own_character.h"

namespace vaelmoor {

uint8_t StateOwnGrowth::OwnGrowthByte() {
  if (g_pMyInfoState == nullptr) return 0xFF;
  return g_pMyInfoState->Character().growthByte;
}

}  // namespace vaelmoor
