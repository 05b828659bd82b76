#pragma once

#include <cstdint>
#include "ui/dialogs/item_work_dialogs.h"

namespace vaelmoor {

// The item-receiving windows: while one is open the bag tints what it refuses, ignores the
// buttons on what it blocks and hands it a right-clicked item, as (item id, cell, pocket 1-5).
// Nothing is sent; placing fills only the window's slots and texts. Main thread.

// The receiving window in charge: the first open one in this order.
enum class ReceivingWindow : uint8_t {
  kNone,
  kItemRegister,  // dialog 800000, in its active mode
  kCombination,   // 70385
  kDialog70928,
  kDialog24000,
  kRefine,  // kEquipRefineDialogId
  kGrowth,  // kUpgradeItemDialogId
  // The CW_ATT window (71987): its dialog is in the table only while the window exists, and
  // shown only while it is open.
  kCwAttDonation,
};
ReceivingWindow FindReceivingWindow();

bool IsItemAcceptedByOpenWindow(int32_t itemId, int32_t slotIndex, int32_t pocket);
bool IsInventoryItemBlocked(int32_t itemId, int32_t slotIndex, int32_t pocket);
void PlaceItemInOpenWindow(int32_t itemId, int32_t slotIndex, int32_t pocket);

}  // namespace vaelmoor
