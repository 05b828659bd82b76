/*
 * Closes the shop windows together and drops the purchase in progress. The shop chat's visibility
 * gates the whole operation, so a shop window open without it stays open. Each dialog is looked up
 * by id when needed and skipped if it does not exist.
 */
#include "stage/shop_window_closing.h"

#include <cstdint>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kShopWindow = kNpcShopDialogId;
constexpr uint32_t kShopList = kShopGoodsList;
constexpr uint32_t kShopChat = kShopRepurchaseDialogId;
constexpr uint32_t kShopChatList = kShopRepurchaseList;
constexpr uint32_t kCountDialog = kCountBoxDialogId;

// A shop window hidden with focus-out and its list emptied.
void CloseShopWindow(uint32_t id, uint32_t list) {
  CGUIDialog* d = FindDialog(id);
  if (d == nullptr) return;
  // Hidden before focus-out, the reverse of the count box below.
  d->SetVisible(0);
  d->OnFocusOut();
  if (CGUIListBoxMCol* rows = d->GetListBoxMCol(list)) rows->RemoveAllItems();
}

}  // namespace

void CloseShopChatWindows() {
  if (!IsDialogVisible(kShopChat)) return;
  CloseShopWindow(kShopChat, kShopChatList);
  CloseShopWindow(kShopWindow, kShopList);
  // Cleared even when the count box is hidden or absent, so no half-made purchase outlives its
  // windows.
  ShopPurchase = {};
  if (CGUIDialog* count = FindDialog(kCountDialog); count != nullptr && count->visible != 0) {
    // The count box lets the mouse go.
    GuiMouseCaptured = 0;
    count->OnFocusOut();
    count->SetVisible(0);
  }
}

}  // namespace vaelmoor
