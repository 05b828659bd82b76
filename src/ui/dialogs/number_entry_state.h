#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gui/item_drag_state.h"
#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor {

// The number entry's values that its openers leave for its answer. Main thread.
struct NumberEntryState {
  // Frames the inventory stays busy after a move; a sale waits for them.
  int32_t InventoryBusyFrames = 0;
  // The item whose quantity is used (pocket, slot; -1 none).
  int32_t UseCountPocket = -1;
  int32_t UseCountSlot = -1;
  // The count chosen for the parcel service.
  int16_t ParcelItemCount = 0;
  // The answer its opener gave in the opening call; null for the openers that tag the OK button.
  std::unique_ptr<NumberEntryAnswer> answer;
};

NumberEntryState& GetNumberEntryState();

}  // namespace vaelmoor
