/*
 * Turns a left press in the bag list into a SendItemMove request for a held item from pocket 5 or
 * a special container. BagDropFromPets copies the shared HeldItemRef and picks a helper by its
 * container; each helper works out the destination, runs its refusals and then sends. A sent move
 * clears HeldItemRef, while several refusals leave the item on the pointer for another press. Only
 * the pocket 5 path can return true; the other helpers return false even after a send.
 */
#include "ui/inventory/bag_drop_from_pets.h"

#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_riding_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool Taken() {
  HeldItemRef.Clear();
  Notice(1074334, 255, 50, 50, 1600);
  return true;
}

int32_t Reserved() {
  const MyInfoState* s = OwnState();
  return s != nullptr ? s->Pockets().ReservedPetCell : -1;
}

int32_t Summoned() {
  const MyInfoState* s = OwnState();
  return s != nullptr ? s->Pockets().SummonedPetCell : -1;
}

bool PetWorn() {
  return BagRecord(0, 10).itemId > 0;
}

// The captions and Sangin shout windows are asked about the held cell first and, once a clicked
// cell of -1 is ruled out, about the clicked cell too, since the move touches both.
bool FromPocket5(CGUIInvenListBox& list, const ItemDragRef& held, int32_t cell) {
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  if (Visible(kCaptionsDialogId) &&
      (ModeActive(500044) || ModeActive(500005) || ModeActive(500006))) {
    bool missing = false;
    if (SlotShows(kCaptionsDialogId, kCaptionsCell1, 5, held.cell, missing) ||
        SlotShows(kCaptionsDialogId, kCaptionsCell2, 5, held.cell, missing))
      return Taken();
  }
  if (Visible(kPersonalShopDialogId) && ShopOfferHolds(5, cell, false)) {
    ErrorSound();
    HeldItemRef.Clear();
    return true;
  }
  bool missing = false;
  if (Visible(kSanginShoutDialogId) &&
      SlotShows(kSanginShoutDialogId, kSanginShoutItemCell, 5, held.cell, missing))
    return Taken();
  if (cell == -1) return false;
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  if (Visible(kCaptionsDialogId)) {
    if (ModeActive(500044) && (SlotShows(kCaptionsDialogId, kCaptionsCell1, 5, cell, missing) ||
                               SlotShows(kCaptionsDialogId, kCaptionsCell2, 5, cell, missing)))
      return Taken();
    if ((ModeActive(500005) || ModeActive(500006)) &&
        (SlotCellIs(kCaptionsDialogId, kCaptionsCell1, cell, missing) ||
         SlotCellIs(kCaptionsDialogId, kCaptionsCell2, cell, missing)))
      return Taken();
  }
  if (Visible(kSanginShoutDialogId) &&
      SlotCellIs(kSanginShoutDialogId, kSanginShoutItemCell, cell, missing))
    return Taken();
  // A press with another tab open, or on the item's own cell, puts the item down without a
  // request.
  if (!BagTabIs(list, 5) || cell == held.cell) {
    HeldItemRef.Clear();
    return false;
  }
  // This refusal puts the item down, whereas the same test in FromPetContainer leaves it held.
  if (PetWorn() && cell == Reserved()) {
    Notice(1074328, 255, 50, 50, 1600);
    HeldItemRef.Clear();
    return false;
  }
  SendItemMove(5, held.cell, 5, static_cast<uint8_t>(cell));
  MoveSound();
  InventoryState& inv = Inventory();
  // The pet mark follows the move. For a move from cell 4 to cell 9, a mark on 4 becomes 9 and a
  // mark on 9 becomes 4. The second test must stay an else branch, or it would undo the first.
  if (inv.PetMarkContainer == 5) {
    if (inv.PetMarkCell == held.cell)
      inv.PetMarkCell = static_cast<uint16_t>(cell);
    else if (inv.PetMarkCell == cell)
      inv.PetMarkCell = held.cell;
  }
  HeldItemRef.Clear();
  return false;
}

// The clicked cell serves only the reserved-cell refusal; the destination is the summoned pet's
// own cell. With that cell at 12, a press on cell 30 still sends the item to 12.
bool FromPetContainer(CGUIInvenListBox& list, const ItemDragRef& held, int32_t cell) {
  if (In(held.itemId, 9220011, 9229999) && !BagTabIs(list, 5)) SwitchBagTab(list, 5);
  if (PetWorn() && cell == Reserved()) {
    Notice(1074328, 255, 50, 50, 1600);
    return false;
  }
  const int32_t summoned = Summoned();
  // Also catches the -1 that Summoned gives when there is no own state.
  if (summoned < 0 || summoned >= 72) return false;
  // The ridden pet's container keeps its item; it stays on the pointer.
  if (g_pMyStage != nullptr && IsRidingPet(*g_pMyStage)) {
    Notice(1113078, 255, 255, 255, 1000);
    return false;
  }
  SendItemMove(88, 0, 5, static_cast<uint8_t>(summoned));
  HeldItemRef.Clear();
  MoveSound();
  return false;
}

bool FromOrbContainer(CGUIInvenListBox& list, const ItemDragRef& held, int32_t cell) {
  const ItemRecord<6>* r = GetItemDatabase().FindSection6(held.itemId);
  const bool orb = r != nullptr && ReadItemRole(6, r->bytes, ItemRole::kKind) == 59;
  // The same press goes on with the move after the tab switch, unlike in FromSwapContainer.
  if (orb && !BagTabIs(list, 3)) SwitchBagTab(list, 3);
  // Only an empty cell is accepted, so nothing is swapped back into container 12; otherwise the
  // item stays held.
  if (BagRecord(3, cell).itemId != 0 || !orb || cell < 0) return false;
  SendItemMove(12, 0, 3, static_cast<uint8_t>(cell));
  HeldItemRef.Clear();
  MoveSound();
  return false;
}

// A swap out of container 13 or 15 into pocket 1 or 2.
bool FromSwapContainer(CGUIInvenListBox& list, const ItemDragRef& held, int32_t cell) {
  // The source column, not held.cell, becomes the source cell of the request: id 8710500 gives tab
  // 2 and source 3.
  struct Row {
    int32_t low, high, tab, source;
  };
  static constexpr Row kRows13[] = {
      {8610000, 8689999, 2, 0},   {7300001, 7399999, 2, 1}, {8110000, 8209998, 1, 2},
      {18110000, 18209999, 1, 2}, {9510000, 9609998, 1, 2}, {8710000, 8799998, 2, 3},
      {8410000, 8509998, 2, 4},   {9410000, 9509998, 2, 5}, {7410000, 7419998, 1, 6}};
  int32_t tab = -1, source = -1;
  if (held.container == 13) {
    for (const Row& r : kRows13)
      if (In(held.itemId, r.low, r.high)) {
        tab = r.tab;
        source = r.source;
        break;
      }
  } else if (In(held.itemId, 7530001, 7530999)) {
    tab = 2;
    source = 0;
  }
  // An id in no row names no destination: such a move is not sent.
  if (tab < 0) return false;
  // The clicked cell belonged to the tab shown before, so this press only switches tabs and the
  // item stays held for a second one.
  if (!BagTabIs(list, tab)) {
    SwitchBagTab(list, tab);
    return false;
  }
  if (cell < 0) return false;
  // The requirement tested is that of the item in the clicked cell, not of the held one. A value
  // of 0 passes for everyone; without an own state nothing else passes.
  const int32_t need = GetItemDatabase().GetItemValueD(BagRecord(tab, cell).itemId);
  const MyInfoState* s = OwnState();
  const int32_t own = s != nullptr ? s->Character().OwnRequirementCode : 0;
  if (need != 0 && need != own) {
    Box(1074238);
    HeldItemRef.Clear();
    return false;
  }
  SendItemMove(held.container, static_cast<uint8_t>(source), static_cast<uint8_t>(tab),
               static_cast<uint8_t>(cell));
  HeldItemRef.Clear();
  return false;
}

}  // namespace

bool BagDropFromPets(CGUIInvenListBox& list) {
  const ItemDragRef held = HeldItemRef;
  const int32_t cell = list.pressedCell;
  switch (held.container) {
    case 5:
      return FromPocket5(list, held, cell);
    case 11:
      return FromPetContainer(list, held, cell);
    case 12:
      return FromOrbContainer(list, held, cell);
    default:
      return FromSwapContainer(list, held, cell);
  }
}

}  // namespace vaelmoor
