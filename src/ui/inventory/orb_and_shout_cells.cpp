/*
 * Handles left clicks on two cells that work through the shared HeldItemRef. The orb cell sends a
 * field message for a held orb or picks up its own content, while the shout cell only records a
 * reference to the held item and sends nothing.
 */
#include "ui/inventory/orb_and_shout_cells.h"

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

constexpr uint8_t kOrbUseCode = 12;
constexpr int64_t kOrbKind = 59;

// An id without a section 6 record is not an orb.
bool IsOrbItem(int32_t id) {
  const auto* record = GetItemDatabase().FindSection6(id);
  return record != nullptr && ReadItemRole(6, record->bytes, ItemRole::kKind) == kOrbKind;
}

}  // namespace

void OrbCellLeftClick(CGUISlot& slot) {
  const ItemDragRef held = HeldItemRef;
  if (held.itemId > 0 && held.container == 3) {
    // The lock is tested before the kind, so any locked pocket-3 item is released with a notice.
    // An unlocked item that is no orb stays held and nothing is sent.
    if (BagRecord(3, held.cell).Locked != 0) {
      Notice(1073012, 255, 100, 100, 1000);
      return HeldItemRef.Clear();
    }
    if (!IsOrbItem(held.itemId)) return;
    // The third byte of the move layout carries the use code here.
    const FieldMsg108 msg = BuildFieldMsg108(3, held.cell, kOrbUseCode, 0, 0);
    SendToField(msg.data(), FieldMsg108::kSize);
    return HeldItemRef.Clear();
  }
  if (slot.ContentId > 0)
    HeldItemRef.Set(slot.ContentId, static_cast<uint8_t>(slot.SourceList & 0xFF),
                    static_cast<uint8_t>(slot.SourceIndex & 0xFF));
}

void ShoutItemCellLeftClick(CGUISlot& slot) {
  const ItemDragRef held = HeldItemRef;
  const int32_t pocket = held.container;
  // Pockets 1 to 5 pass this test; 0 and 6 to 10 do not. Each refusal in this function also
  // releases the held item.
  if (held.itemId <= 0 || pocket == 0 || (pocket >= 6 && pocket <= 10)) return HeldItemRef.Clear();
  const ItemDatabase& items = GetItemDatabase();
  if (items.CheckItemUse2(held.itemId)) {
    Notice(1074262, 255, 50, 50, 1600);
    return HeldItemRef.Clear();
  }
  if (items.IsItemKind6(held.itemId)) {
    Notice(1073058, 255, 50, 50, 1600);
    return HeldItemRef.Clear();
  }
  slot.SetContent(held.itemId, pocket, held.cell);
  HeldItemRef.Clear();
}

}  // namespace vaelmoor
