#pragma once

#include <cstdint>

#include "gui/item_drag_state.h"
#include "ui/dialogs/number_entry_request.h"

namespace vaelmoor {

// The number entry's purposes that move a held item somewhere, given the entered number:
// dropping it (5), depositing it into the store (6), withdrawing it from the store (7),
// choosing the parcel service's count (11) and an auction listing's count (14). Each checks the
// count against the item's cell before a message carries it. Main thread.
NumberEntryEnd DropHeldItem(int64_t number);
NumberEntryEnd DepositIntoStore(int64_t number);
NumberEntryEnd WithdrawFromStore(int64_t number);
NumberEntryEnd ChooseParcelCount(int64_t number);
NumberEntryEnd ChooseAuctionCount(int64_t number);

// The relay learns where a moving, acting or riding own player stands before an item drop.
void ReportMoveBeforeDrop();

// Whether the cell of `ref` holds at least `count` of its item, for the pockets whose cells are
// checked (3, 4, and 5 for the ids that live there); true for the others.
bool HeldRecordHas(const ItemDragRef& ref, int16_t count);

// Takes the item at `ref`'s pocket and slot off both quick bars (the ids the bars link).
void UnlinkFromQuickBars(const ItemDragRef& ref);

}  // namespace vaelmoor
