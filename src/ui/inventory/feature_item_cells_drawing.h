#pragma once

#include "gamedata/item_data.h"
#include "ui/dialogs/item_work_dialogs.h"

namespace vaelmoor {

class CGUISlot;

// The drawing of the item cells of the repair, mixture, reset, sale, recycle, restyle, exchange
// and event windows: each shows the bag item its content words name with the marks of its
// record. Main thread.
void RenderEquipmentCell(CGUISlot& slot);      // 70206, 70440
void RenderSoulEquipmentCell(CGUISlot& slot);  // 70216
void RenderMixtureCell(CGUISlot& slot);        // 70393-70396
void RenderRepairEnchantCell(CGUISlot& slot);  // 70412
void RenderWhisperTokenCell(CGUISlot& slot);   // 70661
void RenderAuctionSellCell(CGUISlot& slot);    // 70721
void RenderRecycleCell(CGUISlot& slot);        // kRecycleFirstCell-kRecycleLastCell
void RenderLookChangeCell(CGUISlot& slot);     // kLookChangeCell
void RenderEventExchangeCell(CGUISlot& slot);  // 71108-71114
void RenderChestnutCell(CGUISlot& slot);       // 70305, 70306
// The shout panel's inspected item (70514): the icon of the cell's content.
void RenderInspectedItemCell(CGUISlot& slot);
// The messenger letters' attached item (71357 received, 71360 sent), with the marks and count
// of the letter entry shown.
void RenderLetterItemCell(CGUISlot& slot);
// The item record of the letter the window shows, received or sent; empty past the list.
ItemData ShownLetterItem(bool received);
// The "x%d" label's shift left of an event exchange amount, by its digits.
int32_t ExchangeAmountShift(int32_t amount);

}  // namespace vaelmoor
