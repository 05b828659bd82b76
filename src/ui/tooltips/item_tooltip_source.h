#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;
class CItemTooltip;
struct ItemData;
struct ItemTooltipCall;
struct PShopListItem;

// Finds the item a tooltip call shows and fills the call's item copy and facts. The normal pass
// takes the hovered item, the comparison pass the equipped item the argument would replace.
// False when there is nothing to draw.
bool FindTooltipItem(CItemTooltip& tooltip, ItemTooltipCall& call, int32_t itemId);

// A private-shop list entry's item (the hovered rows of lists 15003 and 15004) into an item
// copy; the fields the entry does not carry stay as they were.
void CopyShopListEntry(const PShopListItem& entry, ItemData& item);

// The slot of this open dialog that is under the mouse with its hover flag raised; null
// otherwise.
const CGUISlot* HoveredSlot(uint32_t dialog, uint32_t slotId);

// The application's last mouse position, where the tooltip anchors.
int32_t TooltipMouseX();
int32_t TooltipMouseY();

}  // namespace vaelmoor
