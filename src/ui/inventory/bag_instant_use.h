#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"
#include "gamedata/item_data.h"

namespace vaelmoor {

// The end of the pocket-3 use chain: the instant-use items with their refusals, item 8890155,
// the pocket-list items of dialog 50301 and the messenger-limited items. Main thread.
// The instant-use group (the record's instant-use flag set).
void UseInstantPocket3Item(int32_t cell, const ItemData& record);
// Message 633: the use of the pocket-3 item in `cell`, the bag's and the item quest scroll's
// answer alike.
FieldMsg633 BuildFieldMsg633(uint8_t cell);
// Item 8890155: asks while it holds no charge, else sends 633.
void UseCharmItem(int32_t cell, const ItemData& record);
// Items 8849003, 8890201 and 8849036: the refusals, then the pocket list (dialog 50301).
void OpenPocketListItem(int32_t cell);
// Items 8856000-8856999: the box's contents in dialog 50526 at the mouse, unless it is shown.
void OpenItemBoxContents(int32_t itemId, int32_t cell);
// What no case took: the messenger-limited items are used, anything else does nothing.
void Pocket3ChainTail(int32_t cell, int32_t itemId);

}  // namespace vaelmoor
