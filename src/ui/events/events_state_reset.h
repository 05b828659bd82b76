#pragma once

namespace vaelmoor {

// Puts the value state of the dialog event cases back (the NPC, quest, shop, messenger, option,
// reply and caption work values). Called by ResetUiState; main thread.
void ResetUiEventsState();

}  // namespace vaelmoor
