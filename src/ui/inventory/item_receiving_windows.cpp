/*
 * Finds the open window that takes bag items and routes an item to that window's own rules.
 * FindReceivingWindow picks the window, IsItemAcceptedByOpenWindow asks its rule through
 * WindowAccepts, and IsInventoryItemBlocked turns a refusal into a block for the windows that
 * block. PlaceItemInOpenWindow checks the dialogs itself and calls the placing function without
 * asking the acceptance rules first. Nothing is stored here: dialog visibility and the active list
 * entry are read again on every call.
 */
#include "ui/inventory/item_receiving_windows.h"

#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/item_receiving_dialogs.h"
#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {

namespace {

bool InModes(uint32_t mode) {
  return mode >= 500001 && mode <= 500087;
}

// Modes whose dialog takes items without keeping the bag from using the others.
bool BlocksNothing(uint32_t mode) {
  for (uint32_t free_mode : {500016u, 500017u, 500020u, 500024u, 500034u, 500036u, 500040u, 500042u,
                             500045u, 500046u, 500048u, 500049u, 500061u, 500062u})
    if (mode == free_mode) return true;
  return false;
}

constexpr uint32_t kCwAttDialog = 71987;

bool ValidPocket(int32_t pocket) {
  return pocket >= 1 && pocket <= 5;
}

bool WindowAccepts(ReceivingWindow window, uint32_t mode, int32_t itemId, int32_t cell,
                   int32_t pocket) {
  // The mode matters only to the item registration window; the other rules ignore it.
  switch (window) {
    case ReceivingWindow::kItemRegister:
      return RegisterModeAccepts(static_cast<int32_t>(mode),
                                 MakeRegisterItem(itemId, cell, pocket));
    case ReceivingWindow::kCombination:
      return CombinationAccepts(itemId, cell, pocket);
    case ReceivingWindow::kDialog70928:
      return Dialog70928Accepts(itemId, cell, pocket);
    case ReceivingWindow::kDialog24000:
      return Dialog24000Accepts(itemId);
    case ReceivingWindow::kRefine:
      return RefineAccepts(itemId, cell, pocket);
    case ReceivingWindow::kGrowth:
      return GrowthAccepts(itemId, pocket);
    case ReceivingWindow::kCwAttDonation:
      return CwAttDonationAccepts(itemId);
    case ReceivingWindow::kNone:
      break;
  }
  return false;
}

}  // namespace

ReceivingWindow FindReceivingWindow() {
  // With several dialogs open the first in this order answers alone, so moving a line changes
  // whose rule applies.
  if (IsDialogVisible(kCaptionsDialogId)) return ReceivingWindow::kItemRegister;
  if (IsDialogVisible(kTorvaMixtureDialogId)) return ReceivingWindow::kCombination;
  if (IsDialogVisible(kLookChangeDialogId)) return ReceivingWindow::kDialog70928;
  if (IsDialogVisible(kStorageDialogId)) return ReceivingWindow::kDialog24000;
  if (IsDialogVisible(kEquipRefineDialogId)) return ReceivingWindow::kRefine;
  if (IsDialogVisible(kUpgradeItemDialogId)) return ReceivingWindow::kGrowth;
  if (IsDialogVisible(kCwAttDialog)) return ReceivingWindow::kCwAttDonation;
  return ReceivingWindow::kNone;
}

bool IsItemAcceptedByOpenWindow(int32_t itemId, int32_t cell, int32_t pocket) {
  const ReceivingWindow window = FindReceivingWindow();
  if (window == ReceivingWindow::kNone) return false;
  const uint32_t mode = GetActiveListEntryId();
  // Outside the known modes the captions dialog accepts nothing, yet IsInventoryItemBlocked does
  // not block there either.
  if (window == ReceivingWindow::kItemRegister && !InModes(mode)) return false;
  return WindowAccepts(window, mode, itemId, cell, pocket);
}

bool IsInventoryItemBlocked(int32_t itemId, int32_t cell, int32_t pocket) {
  if (IsDialogVisible(kCaptionsDialogId)) {
    const uint32_t mode = GetActiveListEntryId();
    if (!InModes(mode) || BlocksNothing(mode) || !ValidPocket(pocket)) return false;
    return !IsItemAcceptedByOpenWindow(itemId, cell, pocket);
  }
  // A pocket outside 1 to 5 is never blocked here, while the three dialogs below do not look at
  // the pocket.
  if (IsDialogVisible(kTorvaMixtureDialogId))
    return ValidPocket(pocket) && !IsItemAcceptedByOpenWindow(itemId, cell, pocket);
  if (IsDialogVisible(kLookChangeDialogId) || IsDialogVisible(kEquipRefineDialogId) ||
      IsDialogVisible(kUpgradeItemDialogId))
    return !IsItemAcceptedByOpenWindow(itemId, cell, pocket);
  // Dialog 24000 and the donation screen never block.
  return false;
}

void PlaceItemInOpenWindow(int32_t itemId, int32_t cell, int32_t pocket) {
  // A mode is active only while its dialog is open, so the dialog itself is not asked.
  const uint32_t mode = GetActiveListEntryId();
  // No return follows, so a dialog below that is also visible gets the item as well. Among those
  // dialogs only the first visible one does.
  if (InModes(mode))
    RegisterModePlaces(static_cast<int32_t>(mode), MakeRegisterItem(itemId, cell, pocket));
  if (IsDialogVisible(kTorvaMixtureDialogId)) return CombinationPlaces(itemId, cell, pocket);
  if (IsDialogVisible(kLookChangeDialogId)) return Dialog70928Places(itemId, cell, pocket);
  if (IsDialogVisible(kEquipRefineDialogId)) return RefinePlaces(itemId, cell, pocket);
  if (IsDialogVisible(kUpgradeItemDialogId)) GrowthPlaces(itemId, cell, pocket);
}

}  // namespace vaelmoor
