#pragma once

#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

class CGUISlot;

// The parcel window's cells (dialog 15302): the send cell 15305, the pet cell 15331 and the
// twelve received entries 15313-15324. Main thread.
void ParcelSendCellLeftClick(CGUISlot& slot);
void ParcelPetCellLeftClick(CGUISlot& slot);
void ParcelEntryLeftClick(CGUISlot& slot);
void ParcelEntryRightClick(CGUISlot& slot);
void ParcelEntryHover(CGUISlot& slot);

// Received entry k (0 to 11) of the parcel list: its item record and the second item id shown
// as its icon when above 0; an empty record outside 0 to 11.
struct ParcelCellEntry {
  ItemData item{};
  int32_t iconItemId = 0;
};
ParcelCellEntry ParcelEntryAt(int32_t k);

// The drawing of the parcel and pet item cells and of the orb window's cell 18670 (its item,
// then the own state's item cursor over it).
void RenderParcelSendCell(CGUISlot& slot);
void RenderParcelPetCell(CGUISlot& slot);
void RenderParcelEntryCell(CGUISlot& slot);
void RenderPetItemCell(CGUISlot& slot);
void RenderOrbCell(CGUISlot& slot);

}  // namespace vaelmoor
