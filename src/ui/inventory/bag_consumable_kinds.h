#pragma once

#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

// The second half of the pocket-3 use chain, by the section-6 kind (`kind`, `subKind`) and
// then by item id: uses sent at once, the windows the items open, and the questions whose
// answers the event handlers carry out. Main thread.
void UsePocket3ItemKind(int32_t cell, const ItemData& record, int32_t kind, int32_t subKind,
                        bool instantUse);

}  // namespace vaelmoor
