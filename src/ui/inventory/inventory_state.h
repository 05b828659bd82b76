#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"
#include "gui/item_drag_state.h"
#include "ui/inventory/item_process_display.h"
#include "ui/inventory/item_process_first_cell.h"
#include "ui/inventory/item_receiving_dialogs.h"

namespace vaelmoor {

class jObject_Player;

// The inventory grid's own globals: the references and question contexts its rules keep
// between clicks. Part of the dialog layer's UiState (reset with it). Main thread.
struct InventoryState {
  // Set by the CW_ATT donation page before it opens the bag through the info window.
  uint8_t InventoryOpenRequest = 0;
  // The item chosen by a right click for the warehouse: the bag item of a deposit, or the
  // warehouse item of a withdrawal (its home pocket, its warehouse cell). The quantity box's
  // deposit and withdrawal read it.
  ItemDragRef WarehouseSelRef;
  // The item picked out of the private-shop list and not yet put back.
  ItemDragRef ShopListDragRef;
  // The last move into pocket 3, for the answer's handler.
  ItemDragRef MoveSourceRef;
  ItemDragRef MoveTargetRef;
  // Set while the chestnut window waits for the items put into it.
  uint8_t ChestnutPending = 0;
  // The chestnut window's state (0-2): its cells show the exchange by it. No answer of the
  // exchange is given a rule that sets it, so it stays 0.
  int32_t ChestnutState = 0;
  // The pocket of the bag tab at the last right click made with nothing held (1-5).
  int32_t RightClickPocket = 0;
  // The bag or warehouse cell the quantity box was opened for (-1 none; the box's deposit and
  // withdrawal reset it), and the box's pending flag.
  int8_t QuantityCell = -1;
  uint8_t QuantityPending = 0;
  // Further question contexts: (pocket, cell) of 70565, 70569 and 70571 (the item whose use
  // opened the item window's mode), the 16-bit cell of 37799 and 37808. The context of 70569 is
  // the item service's own item (UsedItemSlot), which its start reads and its closing forgets.
  int32_t Question70565Pocket = -1;
  int32_t Question70565Cell = -1;
  int32_t UsedItemSlotPocket = -1;
  int32_t UsedItemSlotIndex = -1;
  int32_t Question70571Pocket = -1;
  int32_t Question70571Cell = -1;
  int16_t QuestionItemCell = -1;
  // The apply place of the grade registration modes: the pocket and index of the piece placed.
  int32_t GradeApplyPocket = -1;
  int32_t GradeApplyCell = -1;
  // The cell the bag's use questions 70887, 70889 and 70899 are about (their replies use it).
  int32_t PendingUseSlotAlt = -1;
  int32_t PendingUseSlot = -1;  // the cell of question 70834
  // The cells kept for the pocket-3 questions: 37827, 37832, 70682, the 16-bit one of 37778,
  // and the bag dialog's spare integer (37623, 70330, 70684, 37705).
  int32_t Question37827Cell = -1;
  int32_t Question37832Cell = -1;
  int32_t Question70682Cell = -1;
  uint16_t Question37778Cell = 0xFFFF;
  int32_t BagDialogCell = -1;
  // The pet the pet window marks: (value, container, cell).
  int32_t PetMarkValue = -1;
  uint16_t PetMarkContainer = 0xFFFF;
  uint16_t PetMarkCell = 0xFFFF;
  // The buff item and value of the last slot cell drawn (both 0 unless it was a buff cell).
  int32_t ActiveBuffItemId = 0;
  int32_t ActiveBuffValue = 0;
  // The alpha of the orb cell's glow while its orb is fully charged.
  int16_t OrbGlowAlpha = 0;
  // The item registration (244) the confirmation of question 37572 sends.
  FieldMsg244 RegisterRequest = FieldMsg244{}.Init();
  // The item-process cells' display values (the own state's process code animates them).
  ItemProcessDisplayValues processDisplay;
  ItemProcessFirstCellState processFirstCell;
  ReceivingDialogsState receivingDialogs;
  // While 1 the look preview's option cells ignore clicks (a field handler sets it).
  uint8_t LookPreviewLock = 0;
  // The received parcel entry under the mouse (-1 none) and the flag the mouse move sets.
  int16_t ParcelHoverIndex = -1;
  uint8_t ParcelHoverFlag = 0;
  // Set by the very first drawing of any inventory grid.
  bool firstDrawDone = false;
};

// The inventory grid's references and question contexts. Reset with the dialog layer's state;
// main thread.
InventoryState& Inventory();

}  // namespace vaelmoor
