/*
 * Handles a click on the bag while an equipped item is held on the pointer. BagDropEquipped
 * derives the destination pocket from the item's id and, when the bag shows another tab, only
 * switches to the right one and leaves the move for the next click. Otherwise it tests the target
 * cell, the move's requirements and, for pockets 1 and 2, locks and windows that already show the
 * target, and then sends a move out of pocket 0. Refusals differ in whether they clear
 * HeldItemRef, which decides if the item stays on the pointer.
 */
#include "ui/inventory/bag_drop_equipped.h"

#include <initializer_list>

#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/keyed_tables.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_riding_data.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/inventory/inven_list_box_double_click.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// The pocket an equipped item goes back to; 6 for the second pet band, 0 for none.
int32_t DestinationPocket(int32_t id) {
  if (InAnyBand(id, {{8010000, 8099998},
                     {8110000, 8209998},
                     {18110000, 18209999},
                     {9510000, 9609998},
                     {9300000, 9399998},
                     {7930000, 7939998},
                     {7940000, 7949998},
                     {7991011, 7992255},
                     {8000001, 8004999},
                     {8005000, 8009999},
                     {7410000, 7419999},
                     {8100000, 8109999},
                     {18010000, 18089999},
                     {17930000, 17949999},
                     {7910000, 7929999},
                     {17950000, 17959999}}))
    return 1;
  if (InAnyBand(id, {{7510000, 7519998},
                     {8210000, 8309998},
                     {8310000, 8409998},
                     {8410000, 8509998},
                     {8510000, 8609998},
                     {8610000, 8689998},
                     {8710000, 8799998},
                     {9410000, 9509998},
                     {8699001, 8699999},
                     {7520000, 7529999},
                     {7300001, 7399999},
                     {7200000, 7299999},
                     {7530001, 7530999}}))
    return 2;
  if (InAnyBand(id, {{8800000, 8909998}, {1100000, 1199998}, {1200000, 1299998}})) return 3;
  if (InAnyBand(id, {{8910000, 9009999}})) return 4;
  // Has to come before the next line, whose band contains this one: 9235000 must give 6, while
  // 9215000 gives 5.
  if (InAnyBand(id, {{9230000, 9239999}})) return 6;
  if (InAnyBand(id, {{9210000, 9299999}})) return 5;
  // BagDropEquipped takes 0 as a reason to stop, so an id in none of the bands stays on the
  // pointer.
  return 0;
}

// Ties a pocket and its id bands to one equipment slot. The pocket must match as well as the id.
struct SwapRow {
  int32_t pocket;
  std::initializer_list<IdBand> bands;
  int32_t slot;
};

// The equipment slot an item in the clicked cell fits; -1 when it fits none.
int32_t SwapSlot(int32_t pocket, int32_t id) {
  static const SwapRow kRows[] = {
      {1,
       {{8010000, 8099998},
        {18010000, 18089999},
        {7910000, 7929999},
        {17930000, 17949999},
        {17950000, 17959999},
        {9300000, 9399998},
        {7930000, 7939998},
        {7940000, 7949998},
        {7991011, 7992255},
        {7410000, 7419999},
        {8000001, 8004999},
        {8005000, 8009999}},
       0},
      {1, {{8110000, 8209998}, {18110000, 18209999}}, 1},
      {1, {{9510000, 9609998}}, 11},
      {2, {{8210000, 8309998}}, 2},
      {2, {{8310000, 8409998}}, 3},
      {2, {{8410000, 8509998}}, 4},
      {2, {{8510000, 8609998}}, 5},
      {2, {{8610000, 8689998}}, 6},
      {2, {{8710000, 8799998}}, 9},
      {2, {{9410000, 9509998}}, 12},
      {2, {{7510000, 7519998}}, 13},
      {2, {{7300001, 7399999}}, 14},
      {2, {{8699001, 8699999}}, 18},
      {2, {{7520000, 7529999}}, 19},
      {2, {{7200000, 7299999}}, 21},
  };
  // Item 8310500 in pocket 2 gives slot 3; the same id looked up for pocket 1 gives -1.
  for (const SwapRow& row : kRows)
    if (row.pocket == pocket && InAnyBand(id, row.bands)) return row.slot;
  return -1;
}

// Without an own state this reports no block. That lets no move through, because MoveAllowed
// refuses when the state is missing.
int8_t MoveBlock() {
  const MyInfoState* state = OwnState();
  return state != nullptr ? state->Pockets().moveBlock : 0;
}

// Whether the own state lets the equipped item at the source slot go to (pocket, cell): the
// checks of the move request itself.
bool MoveAllowed(int32_t fromCell, int32_t pocket, int32_t cell) {
  MyInfoState* state = OwnState();
  if (state == nullptr) return false;
  // This message is built only to be checked and is not sent; the move itself goes out through
  // Send.
  const FieldMsg108 msg =
      BuildFieldMsg108(0, static_cast<uint8_t>(fromCell), static_cast<uint8_t>(pocket),
                       static_cast<uint8_t>(cell), 0);
  return state->CheckMoveRequirements(msg.data(), FieldMsg108::kSize);
}

// Returns false so that a caller can end the click with it directly. The item leaves the pointer.
bool MoveRefused() {
  Notice(1074238, 255, 50, 50, 1600);
  HeldItemRef.Clear();
  return false;
}

bool LockedEither(int32_t heldCell, int32_t pocket, int32_t cell) {
  // A swap touches both cells, so a lock on either the worn item or the clicked one stops it.
  if (BagRecord(0, heldCell).Locked != 0 || BagRecord(pocket, cell).Locked != 0) {
    Notice(1073012, 255, 100, 100, 1000);
    HeldItemRef.Clear();
    return true;
  }
  return false;
}

// The windows whose cells may show a pocket-1 item: the item there cannot take the equipped one.
constexpr int32_t kTakenText = 1074335;
int32_t TakenForTheDrop(int32_t cell, bool& missing) {
  const TakenCells rows[] = {
      {kCaptionsDialogId,
       {500008, 500010, 500009, 500015, 500061},
       {kCaptionsCell1, kCaptionsCell2, kCaptionsCell3, kCaptionsCell4, kCaptionsCell5,
        kCaptionsCell6, kCaptionsCell7},
       kTakenText},
      {kEnchantRepairDialogId, {}, {kEnchantRepairCell}, kTakenText},
      {kTorvaMixtureDialogId, {}, {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell}, kTakenText},
      {kCaptionsDialogId, {500014, 500021}, {kCaptionsCell1}, kTakenText},
      {kCaptionsDialogId, {500018}, {kCaptionsCell1}, kTakenText},
      {kCaptionsDialogId, {500022}, {kCaptionsCell1}, kTakenText},
      {kCaptionsDialogId, {500019}, {kCaptionsCell1}, kTakenText},
      {kCaptionsDialogId, {500015}, {kCaptionsCell1, kCaptionsCell3}, kTakenText},
      {kCaptionsDialogId, {500013}, {kCaptionsCell4}, 1074406},
      {kCaptionsDialogId, {500012}, {kCaptionsCell3}, 1080051},
  };
  // The 1 is the pocket whose cells are compared. Most rows share kTakenText, while modes 500013
  // and 500012 bring their own notices.
  return TakenByAWindow(rows, 1, cell, missing);
}

// Pocket 2: the first window that is open decides which of its cells may show the clicked
// cell. 0 go on, else the notice of a taken cell; `end` for a missing cell (`endResult` says
// what the click answers then).
int32_t TakenForPocket2(int32_t cell, bool& end, bool& endResult) {
  const auto shows = [&](uint32_t dialog, std::initializer_list<uint32_t> slots, bool missingEnds) {
    for (uint32_t slot : slots) {
      bool missing = false;
      const bool match = SlotCellIs(dialog, slot, cell, missing);
      if (missing) {
        // A missing cell stops the search at once. The false returned below then means "not
        // known", so the caller must look at `end` before it reads the result.
        end = true;
        endResult = missingEnds;
        return false;
      }
      if (match) return true;
    }
    return false;
  };
  bool taken = false;
  // Only one branch runs. With the repair window open, the shout and captions windows are not
  // looked at, even if they show the same cell.
  if (Visible(kEnchantRepairDialogId))
    taken = shows(kEnchantRepairDialogId, {kEnchantRepairCell}, false);
  else if (Visible(kSanginShoutDialogId))
    taken = shows(kSanginShoutDialogId, {kSanginShoutItemCell}, false);
  else if (Visible(kCaptionsDialogId) && ModeActive(500007))
    taken = shows(kCaptionsDialogId, {kCaptionsCell1, kCaptionsCell2}, true);
  else if (Visible(kCaptionsDialogId) && (ModeActive(500009) || ModeActive(500061)))
    taken = shows(kCaptionsDialogId, {kCaptionsCell1}, true);
  else if (Visible(kCaptionsDialogId) && ModeActive(500011))
    taken = shows(kCaptionsDialogId, {kCaptionsCell3}, true);
  return taken && !end ? kTakenText : 0;
}

// The worn weapons whose pairing with the off-hand item of slot 20 is checked: the off-hand
// pieces themselves and the main-hand weapons a double click checks too.
bool PairedWeapon(int32_t id) {
  return (id >= 7410000 && id <= 7419999) || OffHandPairedWeapon(id);
}

// The source is pocket 0 in each case. Clearing the held item keeps the next click from sending
// the same move again, and the false lets callers return the call directly.
bool Send(uint8_t fromCell, uint8_t pocket, uint8_t cell) {
  SendItemMove(0, fromCell, pocket, cell);
  HeldItemRef.Clear();
  return false;
}

}  // namespace

bool BagDropEquipped(CGUIInvenListBox& list) {
  const int32_t cell = list.pressedCell;
  // A copy, so the id and cell can still be read after HeldItemRef has been cleared.
  const ItemDragRef held = HeldItemRef;
  // Goods on offer in the personal shop must not be displaced. Both pockets are asked because the
  // item's destination is not known yet.
  if (Visible(kPersonalShopDialogId) &&
      (ShopOfferHolds(1, cell, false) || ShopOfferHolds(2, cell, false))) {
    ErrorSound();
    HeldItemRef.Clear();
    return true;
  }
  const int32_t p = DestinationPocket(held.itemId);
  if (p == 0) return false;
  // A pet may not leave its slot while the pet mode message 645 sets holds it.
  if (p == 5 && PetMode == 1) {
    // The item stays on the pointer. The second pet band, pocket 6, is not held back here.
    Notice(1020054, 255, 0, 0, 1600);
    return false;
  }
  // 6 is only a mark for the second pet band; its items lie in pocket 5 and use that tab.
  const int32_t tabPocket = p == 6 ? 5 : p;
  if (!BagTabIs(list, tabPocket)) {
    SwitchBagTab(list, tabPocket);
    return false;
  }
  // Tested only after the tab switch, so a click beside the cells can still bring up the right
  // tab.
  if (cell == -1) return false;
  const int32_t target = BagRecord(tabPocket, cell).itemId;

  if (p == 1 || p == 2) {
    // Dropping on an item is a swap, so that item must fit the very slot the held one came from.
    // For an item from slot 3, a target 8310500 passes and 8210500, which fits slot 2, ends the
    // click silently.
    if (target != 0 && SwapSlot(p, target) != held.cell) return false;
    // An action the player has started keeps the equipment on.
    const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    if (p == 1 && player != nullptr && player->m_nUseSkillId > 0) {
      Notice(1090040, 255, 50, 50, 2000);
      HeldItemRef.Clear();
      return false;
    }
    if (MoveBlock() > 0) {
      // Unlike the refusal above, this one leaves the item on the pointer.
      Notice(1073083, 255, 50, 50, 1000);
      return false;
    }
    if (p == 1 && PairedWeapon(held.itemId)) {
      if (held.itemId >= 7410000 && held.itemId <= 7419999) {
        const ItemData weapon = BagRecord(0, 0);
        if (weapon.itemId > 0 && !IsItemAllowedInSlot(weapon.itemId, held.itemId)) {
          Notice(1090090, 255, 50, 50, 1000);
          return false;
        }
      } else {
        // The held weapon would come off and the target would take its place, so it is the target
        // that must go with the off-hand item in slot 20. An empty target cell has nothing to pair
        // and passes.
        const ItemData offHand = BagRecord(0, 20);
        if (target > 0 && offHand.itemId > 0 && !IsItemAllowedInSlot(target, offHand.itemId)) {
          Notice(1090090, 255, 50, 50, 1000);
          return false;
        }
        // SwapSlot maps this band to slot 0 too, so an off-hand piece in the clicked cell gets
        // past the fit test and has to be stopped here.
        if (target >= 7410000 && target <= 7419999) return false;
      }
    }
    // Played ahead of the remaining checks, so a move refused below has already made its sound.
    MoveSound();
    if (!MoveAllowed(held.cell, p, cell)) {
      // Targets in these two bands get a notice of their own in place of the general one from
      // MoveRefused.
      if (p == 2 && InAnyBand(target, {{8520000, 8529999}, {8530011, 8530101}})) {
        Notice(1074255, 255, 50, 50, 1600);
        HeldItemRef.Clear();
        return false;
      }
      return MoveRefused();
    }
    if (LockedEither(held.cell, p, cell)) return false;
    if (p == 1) {
      bool missing = false;
      const int32_t taken = TakenForTheDrop(cell, missing);
      // A window's cell could not be found: the click ends without a notice and the item stays
      // held.
      if (missing) return false;
      if (taken != 0) {
        HeldItemRef.Clear();
        Notice(taken, 255, 50, 50, 1600);
        return true;
      }
    }
    if (p == 2) {
      if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
      bool end = false, endResult = false;
      const int32_t taken = TakenForPocket2(cell, end, endResult);
      // `end` is tested before `taken`, since a missing cell also leaves `taken` at 0 and would
      // otherwise look like a free target.
      if (end) return endResult;
      if (taken != 0) {
        HeldItemRef.Clear();
        Notice(taken, 255, 50, 50, 1600);
        return true;
      }
    }
    return Send(held.cell, static_cast<uint8_t>(p), static_cast<uint8_t>(cell));
  }
  if (p == 3 || p == 4) {
    // For pockets 3 and 4 this is the only check; locks, the move block and open windows are not
    // looked at.
    if (!MoveAllowed(held.cell, p, cell)) {
      Notice(1074238, 255, 50, 50, 1600);
      HeldItemRef.Clear();
      MoveSound();
      return false;
    }
    if (p == 3) {
      // Moves into pocket 3 leave both ends in the inventory state: the source in pocket 0 and the
      // clicked cell with the item it held, or id 0 for an empty one.
      Inventory().MoveSourceRef.Set(held.itemId, 0, held.cell);
      Inventory().MoveTargetRef.Set(target, 3, static_cast<uint8_t>(cell));
    }
    Send(held.cell, static_cast<uint8_t>(p), static_cast<uint8_t>(cell));
    MoveSound();
    return false;
  }
  if (MoveBlock() > 0) {
    Notice(1073083, 255, 50, 50, 1000);
    return false;
  }
  const MyInfoState* state = OwnState();
  // Without an own state the value is -1, which equals no real cell in the comparison below.
  const int32_t reserved = state != nullptr ? state->Pockets().ReservedPetCell : -1;
  if (p == 6) {
    // The target must be empty or hold an item from 9231011 to 9239999, and the reserved cell is
    // never accepted. Otherwise the click ends silently with the item still held.
    if ((target != 0 && (target < 9231011 || target > 9239999)) || cell == reserved) return false;
    // The check and the send both name pocket 5, because 6 is not a real pocket.
    if (!MoveAllowed(held.cell, 5, cell)) {
      MoveRefused();
      MoveSound();
      return false;
    }
    Send(held.cell, 5, static_cast<uint8_t>(cell));
    MoveSound();
    return false;
  }
  // A pet: the source is always the pet slot; an empty cell means the reserved one.
  if (!MoveAllowed(10, 5, cell)) {
    MoveRefused();
    MoveSound();
    return false;
  }
  // The ridden pet stays in its slot; the pet stays on the pointer.
  if (held.cell == 10 && g_pMyStage != nullptr && IsRidingPet(*g_pMyStage)) {
    Notice(1113078, 255, 255, 255, 1000);
    return false;
  }
  // A target of this band is refused when the first extra value of its cell is 0 or less. The
  // bounds are tested before the array is indexed, and the held item is released without a notice.
  if (InBand(target, 9211000, 9211999) && state != nullptr && cell >= 0 &&
      cell < static_cast<int32_t>(state->Pockets().pocket5Extra.size()) &&
      static_cast<int32_t>(state->Pockets().pocket5Extra[static_cast<size_t>(cell)][0]) <= 0) {
    HeldItemRef.Clear();
    return false;
  }
  uint8_t destination = static_cast<uint8_t>(cell);
  // With cell 12 reserved, a click on empty cell 30 sends the pet to 12, while a click on an
  // occupied cell keeps that cell and swaps.
  if (target <= 0) {
    // The accepted range is -1 to 71. The -1 becomes 255 in the byte below.
    if (reserved < -1 || reserved > 71) {
      HeldItemRef.Clear();
      MoveSound();
      return false;
    }
    destination = static_cast<uint8_t>(reserved);
  }
  Send(10, 5, destination);
  MoveSound();
  return false;
}

}  // namespace vaelmoor
