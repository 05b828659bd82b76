/*
 * Handles a press on the bag grid while an item of pocket 1, 2 or 4 is held. The drop passes a
 * chain of checks in a fixed order: first the source cell against the open item windows, then the
 * shop offer, then the destination cell. What survives is sent as a move inside the same pocket.
 * The checks share the global held-item reference, so whether a branch clears it decides if the
 * item is still on the cursor afterwards.
 */
#include "ui/inventory/bag_drop_within_pockets.h"

#include <initializer_list>

#include "gui/captions_window_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/inventory/bag_slot_tests.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

// Checks the cell the item came from; the -1 stands where DestinationTests passes the clicked
// cell. The caller reads 0 as "go on", 1 as handled, and another nonzero value as stopped but not
// handled. A row names a dialog, its modes and its cells; rows for dialogs other than the captions
// one leave the mode list empty.
int SourceTests(int32_t p, const ItemDragRef& held) {
  switch (p) {
    // The same mode can use different cells for different pockets: 500013 is tested on cell 4 for
    // pocket 1, on cell 1 for pocket 2 and on cell 2 in the default case.
    case 1:
      return RunSlotTests(
          {{kCaptionsDialogId, {500008, 500010, 500009, 500061}, kAllProcessSlots},
           {kTorvaMixtureDialogId, {}, {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell}},
           {kCaptionsDialogId, {500014, 500021}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500018}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500022}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500019}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500015}, {kCaptionsCell1, kCaptionsCell3, kCaptionsCell4}},
           {kSanginShoutDialogId, {}, {kSanginShoutItemCell}},
           {kEnchantRepairDialogId, {}, {kEnchantRepairCell}},
           {kCaptionsDialogId, {500013}, {kCaptionsCell4}},
           {kCaptionsDialogId, {500012}, {kCaptionsCell3}}},
          true, held, -1);
    case 2:
      return RunSlotTests(
          {{kCaptionsDialogId, {500007}, {kCaptionsCell1, kCaptionsCell2}},
           {kCaptionsDialogId, {500016}, {kCaptionsCell1}},
           {kEnchantRepairDialogId, {}, {kEnchantRepairCell}},
           {kCaptionsDialogId, {500009, 500061}, kAllProcessSlots},
           {kCaptionsDialogId, {500013}, {kCaptionsCell1}},
           {kTorvaMixtureDialogId, {}, {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell}},
           {kSanginShoutDialogId, {}, {kSanginShoutItemCell}},
           {kCaptionsDialogId, {500011}, kAllProcessSlots}},
          true, held, -1);
    // BagLeftClick routes containers 1, 2 and 4 here, so on that path the default case is pocket
    // 4.
    default:
      return RunSlotTests({{kCaptionsDialogId,
                            {500001, 500002, 500069, 500003, 500008, 500010, 500012, 500011, 500016,
                             500018, 500022, 500030, 500043},
                            kAllProcessSlots},
                           {kCaptionsDialogId, {500013}, {kCaptionsCell2}},
                           {kCaptionsDialogId, {500015}, {kCaptionsCell2}}},
                          true, held, -1);
  }
}

// The counterpart of SourceTests for the clicked cell, with the same result codes. The tables
// differ in rows and order, and some rows here carry an extra value, so an edit to one table does
// not carry over to the other.
int DestinationTests(int32_t p, const ItemDragRef& held, int32_t cell) {
  switch (p) {
    case 1:
      return RunSlotTests(
          {{kCaptionsDialogId, {500009, 500008, 500010, 500061}, kAllProcessSlots},
           {kEnchantRepairDialogId, {}, {kEnchantRepairCell}},
           {kCaptionsDialogId, {500018}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500022}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500019}, {kCaptionsCell1}},
           {kTorvaMixtureDialogId, {}, {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell}, 1080129},
           {kCaptionsDialogId, {500014, 500021}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500015}, {kCaptionsCell1, kCaptionsCell3, kCaptionsCell4}},
           {kSanginShoutDialogId, {}, {kSanginShoutItemCell}},
           {kCaptionsDialogId, {500013}, {kCaptionsCell4}, 1081004},
           {kCaptionsDialogId, {500012}, {kCaptionsCell3}, 1074430}},
          false, held, cell);
    case 2:
      return RunSlotTests(
          {{kEnchantRepairDialogId, {}, {kEnchantRepairCell}},
           {kCaptionsDialogId, {500016}, {kCaptionsCell1}},
           {kCaptionsDialogId, {500007}, {kCaptionsCell1, kCaptionsCell2}},
           {kCaptionsDialogId, {500009, 500061}, kAllProcessSlots},
           {kCaptionsDialogId, {500011}, kAllProcessSlots},
           {kTorvaMixtureDialogId, {}, {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell}, 1080129},
           {kSanginShoutDialogId, {}, {kSanginShoutItemCell}},
           {kCaptionsDialogId, {500013}, {kCaptionsCell1}, 1082016}},
          false, held, cell);
    default:
      return RunSlotTests(
          {{kCaptionsDialogId,
            {500001, 500002, 500003, 500008, 500010, 500012, 500011},
            kAllProcessSlots},
           {kCaptionsDialogId, {500016, 500018, 500022, 500030}, kAllProcessSlots, 1074334, true},
           {kCaptionsDialogId, {500013}, {kCaptionsCell2}},
           {kCaptionsDialogId, {500015}, {kCaptionsCell2}},
           {kSanginShoutDialogId, {}, {kSanginShoutItemCell}}},
          false, held, cell);
  }
}

}  // namespace

// A false result does not mean that nothing happened: a sent move also ends in false.
bool BagDropWithinPocket(CGUIInvenListBox& list) {
  // A copy, because several branches clear HeldItemRef while the old container and cell are still
  // needed for the tests and the move.
  const ItemDragRef held = HeldItemRef;
  const int32_t p = held.container;
  const int32_t cell = list.pressedCell;
  if (p == 4 && Visible(kCreateChatRoomDialogId)) {
    Notice(1010194, 255, 50, 50, 1000);
    HeldItemRef.Clear();
    return true;
  }
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  // A result of 1 becomes true and another nonzero result becomes false; with 0 the drop goes on.
  if (int r = SourceTests(p, held); r != 0) return r == 1;
  // For pocket 4 the shop counts as open while it is being set up, for pockets 1 and 2 while its
  // dialog is visible. The offer is searched for the clicked cell, not for the one the item came
  // from.
  const bool shopOpen = p == 4 ? ShopSettingUp() : Visible(kPersonalShopDialogId);
  if (shopOpen && ShopOfferHolds(p, cell, false)) {
    ErrorSound();
    HeldItemRef.Clear();
    return true;
  }
  if (p == 4) {
    // SlotShows reports through this flag as well as through its result. When it is set the drop
    // ends below with the item still held, whereas a match clears the held item and shows the
    // notice.
    bool missing = false;
    if (Visible(kSanginShoutDialogId) &&
        SlotShows(kSanginShoutDialogId, kSanginShoutItemCell, held.container, held.cell, missing)) {
      HeldItemRef.Clear();
      Notice(1074334, 255, 50, 50, 1600);
      return true;
    }
    if (Visible(kSanginShoutDialogId) && missing) return false;
  }
  // A press between cells stops here, after the source tests, so their refusals apply to it too.
  // The item stays held.
  if (cell == -1) return false;
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  if (int r = DestinationTests(p, held, cell); r != 0) return r == 1;
  // Putting the item back on its own cell, or pressing while another tab is shown, lets go of it
  // without sending a move.
  if (!BagTabIs(list, p) || cell == held.cell) {
    HeldItemRef.Clear();
    return false;
  }
  MyInfoState* state = OwnState();
  // Pocket 4 is exempt from the move block. HeldItemRef is left alone here, so the item stays on
  // the cursor.
  if (p != 4 && state != nullptr && state->Pockets().moveBlock > 0) {
    Notice(1073083, 255, 50, 50, 1000);
    return true;
  }
  // The marked slot is a cell number, so it has to follow its item when two cells change places.
  // With a move from 3 to 7, a mark of 3 becomes 7 and a mark of 7 becomes 3; a mark of 5 stays.
  // The else matters: without it a mark just changed from 3 to 7 would be turned straight back.
  if (p == 4 && state != nullptr && state->Pockets().cashAvatarItemId > 0) {
    uint8_t& mark = state->Pockets().cashAvatarSlot;
    if (mark == held.cell)
      mark = static_cast<uint8_t>(cell);
    else if (mark == cell)
      mark = held.cell;
  }
  // Source and destination carry the same pocket. The bag records are not touched here; this
  // function just sends the request and releases the held item.
  SendItemMove(static_cast<uint8_t>(p), held.cell, static_cast<uint8_t>(p),
               static_cast<uint8_t>(cell));
  MoveSound();
  HeldItemRef.Clear();
  return false;
}

}  // namespace vaelmoor
