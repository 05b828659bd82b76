/*
 * Routes right-button and mouse-move messages while the cash shop is open, and turns mouse
 * positions into hover and scroll state. Dialogs are tried in a fixed order and the first shown
 * one takes the message, which keeps the input from whatever lies below. With none in the way, a
 * move goes to the main shop dialog, then to the ten storage slots and the scroll thumb. The thumb
 * sets the row in the shared shop state, and the next hover test reads it to choose its entries.
 */
#include <algorithm>
#include <cstring>

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/shop_positions.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {

namespace {

// The storage list's first slot among the shop's places; ten slots, five a row.
constexpr size_t kFirstStorageSlot = 10;
constexpr int32_t kStorageSlots = 10;
constexpr int32_t kSlotSpan = 34;
constexpr int32_t kStorageEntries = 80;
constexpr int32_t kGiftEntries = 30;
// The thumb's travel below the shop's origin, its height and the last row.
constexpr int32_t kThumbTop = 506;
constexpr int32_t kThumbLowest = 538;
constexpr int32_t kThumbHeight = 11;
// Row 14 shows entries 70 to 79, the last of the 80, so a higher row would index past the storage.
constexpr int32_t kLastStorageRow = 14;

CGUIDialog* Shown(CGUIDialog& dialog) {
  return dialog.visible != 0 ? &dialog : nullptr;
}

CGUIDialog* ShownById(uint32_t id) {
  CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0 ? d : nullptr;
}

// A null dialog drops the message, so callers can hand over the result of Shown or
// ShownCashChargeDialog unchecked.
void Pass(CGUIDialog* dialog, void* window, uint32_t message, uint32_t wparam, uint32_t lparam) {
  if (dialog != nullptr) dialog->MsgProc(window, message, wparam, lparam);
}

// The purchase, gift and 37000 windows, the first shown of them; null when none.
CGUIDialog* ShownPurchaseWindow() {
  CashBuyDialogs& d = GetCashBuyDialogs();
  if (CGUIDialog* buy = Shown(d.CashBuyDialog)) return buy;
  if (CGUIDialog* gift = Shown(d.CashGiftDialog)) return gift;
  return ShownById(kCashShopMessageDialogId);
}

// The slot's box holds both of its ends.
bool InSlot(const ShopPosition& corner, int32_t x, int32_t y) {
  return x >= corner.x && x <= corner.x + kSlotSpan && y >= corner.y && y <= corner.y + kSlotSpan;
}

// Bytes 0..5, 13 and 14 of a slot record are the values its tooltip shows when above 0.
bool RecordShowsValues(const uint8_t* record) {
  // The cast makes bytes of 128 and up negative: 200 reads as -56 and does not count.
  for (int32_t b : {0, 1, 2, 3, 4, 5, 13, 14})
    if (static_cast<int8_t>(record[b]) > 0) return true;
  return false;
}

}  // namespace

void CashShop::OnRButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam) {
  if (GetCashShopState().shop.m_bOpened == 0) return;
  if (CGUIDialog* top = ShownPurchaseWindow()) return Pass(top, window, message, wparam, lparam);
  // While a system message is up, a hidden charge dialog means the click is dropped; it does not
  // fall through to the limited edition dialog.
  if (SystemMessageDialog.visible != 0)
    return Pass(ShownCashChargeDialog(), window, message, wparam, lparam);
  if (CGUIDialog* charge = ShownCashChargeDialog())
    return Pass(charge, window, message, wparam, lparam);
  Pass(Shown(GetCashBuyDialogs().LimitedEditionDialog), window, message, wparam, lparam);
}

void CashShop::OnRButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam) {
  OnRButtonDown(window, message, wparam, lparam);
}

void CashShop::OnMouseMove(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t mouseX, int32_t mouseY) {
  if (GetCashShopState().shop.m_bOpened == 0) return;
  if (CGUIDialog* top = ShownPurchaseWindow()) return Pass(top, window, message, wparam, lparam);
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  CGUIDialog* loading = Shown(dialogs.CashLoadingDialog);
  // The loading dialog goes ahead of the charge dialog. If neither is shown under a system
  // message, the move ends here and leaves hover and thumb as they were.
  if (SystemMessageDialog.visible != 0 || loading != nullptr)
    return Pass(loading != nullptr ? loading : ShownCashChargeDialog(), window, message, wparam,
                lparam);
  if (CGUIDialog* charge = ShownCashChargeDialog())
    return Pass(charge, window, message, wparam, lparam);
  if (CGUIDialog* limited = Shown(dialogs.LimitedEditionDialog))
    return Pass(limited, window, message, wparam, lparam);
  Pass(Shown(m_Dlg), window, message, wparam, lparam);

  const ShopPositionTable& places = ShopPositions();
  if (GetCashShopState().shop.m_nStorageTab == 0 || GetCashShopState().shop.m_nStorageTab == 1) {
    const bool storage = GetCashShopState().shop.m_nStorageTab == 0;
    for (int32_t i = 0; i < kStorageSlots; ++i) {
      // Storage scrolls by rows of five, so slot 2 at row 3 is entry 2 + 5 * 3 = 17. The gift list
      // does not scroll.
      const int32_t e = storage ? i + 5 * GetCashShopState().shop.m_nStorageRow : i;
      const bool inside =
          InSlot(places[kFirstStorageSlot + static_cast<size_t>(i)], mouseX, mouseY);
      const bool held = storage ? e >= 0 && e < kStorageEntries &&
                                      GetCashShopState().shop.m_CashStorage.anItemId[e] > 0
                                : e < kGiftEntries;
      if (inside && held) {
        GetCashShopState().shop.m_nHoverStoreCell = i;
        GetCashShopState().shop.m_nHoverStoreItemId =
            storage ? GetCashShopState().shop.m_CashStorage.anItemId[e]
                    : GetCashShopState().shop.m_GiftBox.anItemId[e];
        if (storage) {
          // The five int32_t hold 20 bytes, which the copied record must not exceed. A record
          // without values clears them, so the last item's values do not linger.
          std::array<int32_t, 5>& kept = GetCashShopState().ShopHoverStorageRecord;
          const uint8_t* record = GetCashShopState().shop.m_CashStorage.aOption[e];
          if (RecordShowsValues(record))
            std::memcpy(kept.data(), record,
                        sizeof(GetCashShopState().shop.m_CashStorage.aOption[e]));
          else
            kept.fill(0);
        }
        // Leaving the loop keeps the hit, because each slot that misses resets the hover to 0 and
        // -1 below.
        break;
      }
      GetCashShopState().shop.m_nHoverStoreItemId = 0;
      GetCashShopState().shop.m_nHoverStoreCell = -1;
    }
  }

  if (GetCashShopState().shop.m_bThumbDrag != 1) return;
  const int32_t oy = GetCashShopState().shop.m_nY;
  if (mouseY < oy + kThumbTop) {
    GetCashShopState().shop.m_rcThumb.top = oy + kThumbTop;
  } else if (mouseY > oy + kThumbLowest) {
    GetCashShopState().shop.m_rcThumb.top = oy + kThumbLowest;
  } else {
    GetCashShopState().shop.m_rcThumb.top = mouseY;
  }
  GetCashShopState().shop.m_rcThumb.bottom = GetCashShopState().shop.m_rcThumb.top + kThumbHeight;
  // Two pixels make one row: a mouse at oy + 520 gives 14 / 2 = row 7. Offset 30 would give 15,
  // which the min brings back to row 14.
  const int32_t d = std::clamp(GetCashShopState().shop.m_rcThumb.top - oy - kThumbTop, 0, 30);
  GetCashShopState().shop.m_nStorageRow = std::min(d / 2, kLastStorageRow);
}

}  // namespace vaelmoor
