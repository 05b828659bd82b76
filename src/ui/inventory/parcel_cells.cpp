// The parcel window's cells: the item to send with its postage or count, the pet to send, and
// the received entries chosen by a left click and taken out by a right click.
#include "ui/inventory/parcel_cells.h"

#include <cstring>

#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/number_entry_item_moves.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {
namespace {

// The list is a 12-byte head followed by entries of 216 bytes each, so entry 2 starts at byte 12 +
// 2 * 216 = 444.
constexpr int32_t kParcelEntryBytes = 216;
constexpr int32_t kParcelListHead = 12;
// The entry's icon id follows its item record.
constexpr int32_t kParcelIconOffset = static_cast<int32_t>(sizeof(ItemData));
// The icon id's four bytes must end inside the entry, or ParcelEntryAt would read them from the
// next one.
static_assert(kParcelIconOffset + 4 <= kParcelEntryBytes);
constexpr int32_t kMoneyParcel = 9800006;

// A positive id alone is not enough: 0xFF in the container or the cell means there is no bag place
// to read the item's record from.
bool HeldSomething() {
  return HeldItemRef.itemId > 0 && HeldItemRef.container != 0xFF && HeldItemRef.cell != 0xFF;
}

int16_t SelectedEntry() {
  return GetParcelPageState().SelectedParcelIndex;
}

void SetSelectedEntry(int16_t k) {
  GetParcelPageState().SelectedParcelIndex = k;
}

// Dropping the selection right after the send means a repeated right click sends nothing until an
// entry is selected again.
void SendTakeOut(int16_t k) {
  const FieldMsg721 m = BuildFieldMsg721(static_cast<uint8_t>(k), 0);
  SendToField(m.data(), FieldMsg721::kSize);
  SetSelectedEntry(-1);
}

}  // namespace

// The bytes are copied out because an entry's place in the raw list promises no alignment for
// ItemData. An index outside 0 to 11 returns the default record, so callers may pass the -1 that
// stands for no selection.
ParcelCellEntry ParcelEntryAt(int32_t k) {
  ParcelCellEntry entry;
  if (k < 0 || k > 11) return entry;
  const uint8_t* at = ParcelList.data() + kParcelListHead + kParcelEntryBytes * k;
  std::memcpy(&entry.item, at, sizeof(ItemData));
  entry.iconItemId = static_cast<int32_t>(GetLe32(at + kParcelIconOffset));
  return entry;
}

// The refusals run in order and the first that applies picks the message. A refused item stays on
// the pointer, except under a running lock counter, which also lets it go. The count box path
// keeps it held too.
void ParcelSendCellLeftClick(CGUISlot& slot) {
  if (!HeldSomething() || Visible(kCountBoxDialogId)) return;
  const int32_t id = HeldItemRef.itemId;
  const int32_t pocket = HeldItemRef.container;
  const ItemData r = BagRecord(pocket, HeldItemRef.cell);
  const ItemDatabase& items = GetItemDatabase();
  const int32_t use = items.CheckItemUse(id);
  // Use code 2 passes only inside two id bands and with Locked set: 9510000 with Locked 1 goes on,
  // while 9610000 ends at message 1130033.
  const bool bound =
      use == 2 && (InBand(id, 9510000, 9609999) || InBand(id, 8610000, 8689999)) && r.Locked != 0;
  if (items.CheckItemUse2(id)) return Box(1074262);
  if (use == 2 && !bound) return Box(1130033);
  if (items.IsItemKind6(id)) return Box(1073058);
  if (items.IsItemKind7(id)) return Box(1045017);
  if (r.Restriction == 1) return Box(1130095);
  if (r.LockCounter > 0) {
    Box(1075006);
    return HeldItemRef.Clear();
  }
  if (id == 8990078) return Box(1074331);
  if (r.Locked == 0 && !items.IsItemFlag2(id)) return Box(1074331);
  if (pocket == 0) return Box(1073084);
  if (pocket > 5) return Box(1016077);
  // Items of pockets 1 and 2 and the two listed ids go in as one piece without a count box, so the
  // fee is worked out here for a count of 1.
  if (pocket == 1 || pocket == 2 || id == 7830031 || id == 7849011) {
    const uint8_t premium = r.Restriction == 2 || use == 1 || (use == 2 && bound) ? 1 : 0;
    if (g_pMyStage != nullptr) ComputeParcelFee(*g_pMyStage, pocket, HeldItemRef.cell, premium, 1);
    GetNumberEntryState().ParcelItemCount = 1;
    // The fee and the cell both read the held reference, so it is cleared last.
    slot.SetContent(id, pocket, HeldItemRef.cell);
    HeldItemRef.Clear();
    return;
  }
  // A stack asks how many; the count box's confirmation attaches it.
  OpenCountBox(1045018, r.Count, 11, CountAnswer(&ChooseParcelCount));
}

void ParcelPetCellLeftClick(CGUISlot& slot) {
  if (!HeldSomething()) return;
  const int32_t id = HeldItemRef.itemId;
  const ItemData r = BagRecord(HeldItemRef.container, HeldItemRef.cell);
  const ItemDatabase& items = GetItemDatabase();
  // Most refusals here also let the item go, unlike those of the send cell. The one that calls Box
  // directly leaves it held.
  auto refuse = [](int32_t text) {
    Box(text);
    HeldItemRef.Clear();
  };
  if (HeldItemRef.container == 0) return refuse(1073084);
  if (r.LockCounter > 0) return refuse(1075006);
  if (items.CheckItemUse2(id)) return refuse(1074262);
  if (r.Restriction == 1) return refuse(1130095);
  if (!InBand(id, 9210000, 9299999)) return refuse(1074331);
  if (InBand(id, 9220011, 9229999)) return Box(1074331);
  // Just use code 1 fills the cell; with another code the item is let go and the cell keeps its
  // content.
  if (items.CheckItemUse(id) == 1) slot.SetContent(id, HeldItemRef.container, HeldItemRef.cell);
  HeldItemRef.Clear();
}

// The left and right clicks read this index, so the hover has to reach the cell before either
// click works on it.
void ParcelEntryHover(CGUISlot& slot) {
  InventoryState& inv = Inventory();
  inv.ParcelHoverFlag = 1;
  inv.ParcelHoverIndex =
      static_cast<int16_t>(static_cast<int32_t>(slot.id) - kParcelFirstReceivedCell);
}

// A click on an entry without an item sets the selection to -1, which also stops the right click.
void ParcelEntryLeftClick(CGUISlot& slot) {
  const int32_t k = static_cast<int32_t>(slot.id) - kParcelFirstReceivedCell;
  const bool holds = ParcelEntryAt(Inventory().ParcelHoverIndex).item.itemId > 0;
  SetSelectedEntry(holds ? static_cast<int16_t>(k) : int16_t{-1});
}

void ParcelEntryRightClick(CGUISlot&) {
  const int16_t hover = Inventory().ParcelHoverIndex;
  const int16_t selected = SelectedEntry();
  // With nothing hovered or selected both values can be -1 and so equal; the sign tests keep that
  // pair from being sent as an entry.
  if (hover != selected || hover < 0 || selected < 0) return;
  const int32_t item = ParcelEntryAt(selected).item.itemId;
  // Money needs no room in the bag.
  if (item == kMoneyParcel || FindFreeSlotInPocket(GetItemPocket(item, -1)) > -1)
    return SendTakeOut(selected);
  // The selection is kept here, so the same right click works once the pocket has room.
  Notice(1015561, 255, 50, 50, 1000);
}

}  // namespace vaelmoor
