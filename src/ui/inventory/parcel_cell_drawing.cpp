// The parcel window's cells and the pet window's item cell, drawn from their content words and
// the received parcel list.
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/parcel_cells.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

// A lock mark centred on (x, y) when the record is locked.
void LockAt(const ItemData& record, int32_t x, int32_t y) {
  // Only the centre is filled in, for marks that do not sit at the centre of their cell's own
  // place.
  SlotPlace p;
  p.cx = x;
  p.cy = y;
  DrawSlotLockMark(p, record);
}

}  // namespace

void RenderParcelSendCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // When no icon can be drawn, the marks and the count are left out too.
  if (!DrawSlotItemIcon(slot.ContentId, p.cx, p.cy)) return;
  // The cell holds only a reference, so the lock, corner and gem marks follow the current bag
  // record.
  const ItemData record = BagRecord(slot.SourceList, slot.SourceIndex);
  DrawSlotLockMark(p, record);
  DrawSlotCornerMark(p, record, true);
  // The number is the count chosen for the parcel, not the size of the stack in the bag.
  if (slot.SourceList >= 3 && slot.SourceList <= 5)
    if (CTextRenderer* r = GetGuiServices().textRenderer)
      r->DrawText(p.left + 1, p.top + 1,
                  FormatW(u"%d", static_cast<int32_t>(GetNumberEntryState().ParcelItemCount)), 0,
                  1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  DrawSlotGemMark(p, record);
}

void RenderParcelPetCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // For a pocket-5 source a positive look replaces the icon alone; the item-use test below still
  // asks about the cell's own id.
  const int32_t look = slot.SourceList == 5 ? ProcessPetCellShown(slot.SourceIndex) : 0;
  if (!DrawSlotItemIcon(look > 0 ? look : slot.ContentId, p.cx, p.cy)) return;
  LockAt(BagRecord(slot.SourceList, slot.SourceIndex), p.left + 16, p.top + 16);
  if (GetItemDatabase().CheckItemUse(slot.ContentId) == 1)
    if (jSprite* mini = GetInventorySprites().miniIcons.get())
      mini->DrawFrame(29, p.left + 23, p.top + 23);
}

void RenderParcelEntryCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // This id is drawn as a frame of the parcel sprite and returns before the list is read, so it
  // gets no lock, count or gem mark.
  if (slot.ContentId == 9800006) {
    if (jSprite* money = GuiSprite(u"ParcelService_Image.spr"))
      money->DrawFrameCentered(1, p.cx - 2, p.cy - 1);
    return;
  }
  // The position in the received list comes from the control id, so the cells' ids must run on
  // without gaps from kParcelFirstReceivedCell.
  const int32_t k = static_cast<int32_t>(slot.id) - kParcelFirstReceivedCell;
  const ParcelCellEntry entry = ParcelEntryAt(k);
  const int32_t row = k / 6;
  const int32_t column = k % 6;
  const int32_t icon = entry.iconItemId > 0 ? entry.iconItemId : slot.ContentId;
  // The icon moves one pixel left per column and one up per row: cell 14 is row 2, column 2, so it
  // is drawn 2 left and 2 up. The lock mark takes the same shift, while the other marks and the
  // count use the unshifted place.
  if (!DrawSlotItemIcon(icon, p.cx - column, p.cy - row)) return;
  LockAt(entry.item, p.cx - column, p.cy - row);
  // The corner mark gets a copy of the record carrying the cell's id, which leaves the entry
  // itself as it was for the gem mark.
  ItemData marks = entry.item;
  marks.itemId = slot.ContentId;
  DrawSlotCornerMark(p, marks, true);
  if (IsStackableItem(slot.ContentId)) {
    SelectStaticFont(1);
    DrawSlotCount(entry.item.Count, p.left + 1, p.top + 1, 0.54f);
  }
  DrawSlotGemMark(p, entry.item);
}

void RenderPetItemCell(CGUISlot& slot) {
  // Draws only for source list 11 with a valid index; any other content leaves the cell blank.
  if (slot.SourceList != 11 || slot.SourceIndex < 0 || slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  DrawSlotItemIcon(slot.ContentId, p.cx, p.cy);
}

void RenderOrbCell(CGUISlot& slot) {
  // Without a section 6 record nothing is drawn, neither the icon nor the glow nor the cursor
  // effect.
  const ItemRecord<6>* record =
      slot.ContentId > 0 ? GetItemDatabase().FindSection6(slot.ContentId) : nullptr;
  if (record == nullptr) return;
  const SlotPlace p = PlaceOf(slot);
  if (!DrawSlotItemIcon(slot.ContentId, p.left + 22, p.top + 22)) return;
  // A fully charged orb glows in its own colour.
  const auto required =
      static_cast<int32_t>(ReadItemField(6, record->bytes, kSection6ValueField, true));
  const MyInfoState* state = OwnState();
  // Indexed by id minus 8849051, so the range test must come before the lookup. Orb 8849052 takes
  // index 1, green; with a glow alpha of 128 the packed colour is 0x8000FF00.
  constexpr uint32_t kOrbGlowColours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  if (state != nullptr && slot.ContentId >= 8849051 && slot.ContentId <= 8849053 &&
      ProgressComplete(state->Stats().timedValue, required))
    if (jSprite* white = GetInventorySprites().white.get())
      white->DrawFrameRegionCentered(
          0, p.left + 22, p.top + 22, 34, 34, 0,
          static_cast<uint32_t>(static_cast<uint16_t>(Inventory().OrbGlowAlpha)) << 24 |
              kOrbGlowColours[slot.ContentId - 8849051]);
  // Reached whether or not the orb glows, and drawn after the glow.
  GetItemProcessEffects().DrawItemCursor(p.left + 5, p.top, 0, 1);
}

}  // namespace vaelmoor
