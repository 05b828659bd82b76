#pragma once

#include <cstdint>
#include <string>

#include "gui/item_drag_state.h"
#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor {

// What the warehouse's deposit, withdrawal and grid share. Main thread.

// The counted items, for which the quantity box asks how many (bounds excluded but for
// 7300002-7399998).
bool CountedItem(int32_t id);
// The item-in-use table of the deposits applied to a bag item: 1 in use (it shows in a listed
// slot), 0 not, 2 a listed slot is missing and the click ends false, 3 ends true.
int WarehouseItemInUse(const ItemDragRef& item);
// The quantity box (33000) opened with caption `text` and the count text, open for `mode` and
// answered by `answer`, for warehouse or bag cell `cell`; `resetPending` clears its pending flag.
// A fresh box (the trade offer's) takes the focus from the topmost dialog and starts with an
// empty text; the others insert the count after what the box still holds.
void OpenQuantityBox(int32_t text, uint32_t mode, NumberEntryCallback answer,
                     const std::u16string& count, uint8_t cell, bool resetPending, bool fresh);

}  // namespace vaelmoor
