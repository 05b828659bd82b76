#pragma once

#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

// The cases of the pocket-3 use chain after the item kinds: the questions about the clicked
// item (its cell kept for the answer), the uses sent at once, the priced question, then the
// instant-use items (`instantUse`: the record's flag) and the tail of the chain. Main thread.
bool AskAboutPocket3Item(int32_t cell, const ItemData& record, int32_t kind, bool instantUse);
// The timed items 8890150, 8847020 and 8890653 ask with the days their cell's item has left (-1
// for none); the question's yes uses the cell kept here.
void AskDaysLeft(int32_t id, int32_t cell);

}  // namespace vaelmoor
