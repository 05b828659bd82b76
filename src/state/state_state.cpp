/*
 * Holds the shared values; a reset restores their member initialisers, 255 markers included.
 */
#include "state/state_state.h"

namespace vaelmoor {

StateState g_StateState;

void ResetStateState() {
  g_StateState = {};
}

}  // namespace vaelmoor
