/*
 * Routes a cell's mouse message to the rule in its SlotCase. Moves are served before the auction
 * guard, so hovering still works while an auction window is open, but button presses must pass the
 * guard first.
 */
#include "ui/inventory/slot_mouse.h"

#include "gui/gui_minor_controls.h"
#include "platform/window_messages.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/slot_cases.h"

namespace vaelmoor {

bool HandleSlotMouse(CGUISlot& slot, uint32_t message, int32_t, int32_t, uint64_t wParam,
                     int64_t lParam) {
  const auto id = static_cast<int32_t>(slot.id);
  const SlotCase* c = FindSlotCase(id);
  if (message == WM_MOUSEMOVE) {
    if (c != nullptr && c->hover != nullptr) c->hover(slot);
    return false;
  }
  if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN) return false;
  // While an auction window is open only its sell cell answers.
  if (id != kAuctionSellCell && (Visible(kAuctionBuyDialogId) || Visible(kAuctionSellDialogId) ||
                                 Visible(kAuctionSearchDialogId)))
    return false;
  if (c == nullptr) return false;
  // The whole-message rule runs first and does not replace the others: a case that also sets
  // leftDown or rightDown gets both calls for one press.
  if (c->buttons != nullptr) c->buttons(slot, message, wParam, lParam);
  if (message == WM_LBUTTONDOWN && c->leftDown != nullptr) c->leftDown(slot);
  if (message == WM_RBUTTONDOWN && c->rightDown != nullptr) c->rightDown(slot);
  return false;
}

}  // namespace vaelmoor
