#pragma once

#include <cstdint>

#include "objects/player_equip_look.h"

namespace vaelmoor {

// The look a click on option cell k (2 to 6) of the look-change mode shows for the cell's item
// `itemId`: the own look with the ticket's position replaced, or unchanged (with the refusal
// notice for an item that does not fit). Main thread.
PlayerEquipIds LookPreviewIds(int32_t itemId);
// The own look the window was opened with.
PlayerEquipIds OwnLookIds();
// Zeroes the look-preview record and fills its eleven ids from the equipment: slots 0 and 1
// with their look item when one is set, then slots 11, 4, 7, 6, 8, 9, 12, 14 and 20. Both the
// look-change ticket and the fashion-pick mode show this look. Main thread.
void FillLookPreviewRecord();
// The figure the character-view statics draw (the bag's and the look change window's own
// avatar), which the look preview dresses; null until a window first made it.
jObject_Player* CharacterViewPlayer();
// The look-change mode ends: the preview forgets its cell and item and the character view wears
// the own look again.
void RestoreLookPreview();

}  // namespace vaelmoor
