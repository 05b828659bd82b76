/*
 * Draws the linked item in layers, the icon first and then its marks, from the bag record the
 * slot's source list and index name.
 */
#include "ui/inventory/shout_item_cell.h"

#include "gamedata/item_database.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "resources/sprite.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/slot_drawing.h"

namespace vaelmoor {

void RenderShoutItemCell(CGUISlot& slot) {
  if (slot.SourceIndex < 0 || slot.ContentId <= 0 || slot.SourceList <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // A pet from list 5 may show another look; 0 keeps the item's own icon.
  const int32_t look = slot.SourceList == 5 ? ProcessPetCellShown(slot.SourceIndex) : 0;
  // Without an icon no marks are drawn either.
  if (!DrawSlotItemIcon(look > 0 ? look : slot.ContentId, p.cx + 1, p.cy + 1)) return;
  const InventorySprites& sprites = GetInventorySprites();
  if (GetItemDatabase().CheckItemUse(slot.ContentId) != 0 && sprites.miniIcons)
    sprites.miniIcons->DrawFrame(14, p.left + 23, p.top + 23);
  const ItemData r = BagRecord(slot.SourceList, slot.SourceIndex);
  DrawSlotLockMark(p, r);
  DrawSlotCornerMark(p, r, false);
  // A set byte 19 rules out the property frame, even if the rare sprite is missing. Property
  // frames count from 0, so value 3 draws frame 2.
  if (r.OptionBytes[19] > 0) {
    if (sprites.rare) sprites.rare->DrawFrame(0, p.left, p.top - 1);
  } else if (r.OptionBytes[15] > 0 && r.OptionBytes[16] != 0 && sprites.property) {
    sprites.property->DrawFrame(r.OptionBytes[15] - 1, p.left + 1, p.top + 1);
  }
  // The gem mark needs the hover to match this item and this window.
  if (HoverItemPos.kind == slot.SourceList && HoverItemPos.index == slot.SourceIndex &&
      HoverItemPos.owner == kSanginShoutDialogId)
    DrawSlotGemMark(p, r);
  if (r.LookItemId > 0 && sprites.lookMark) sprites.lookMark->DrawFrame(0, p.left + 23, p.top + 23);
}

}  // namespace vaelmoor
