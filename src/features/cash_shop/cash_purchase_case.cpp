/*
 * Carries out the buy and cancel buttons that several purchase dialogs share. BuyCashItems finds
 * the dialog that is shown and hands over to its own routine, which checks the price, sends the
 * requests and resets the dialog. The shop, limited and recommended routes send message 231
 * through SendPurchaseRequest; the auction dialog sends message 807 and the item-operation dialog
 * uses the caption helper. Balances, the selected item and the payment override are shared shop
 * state, and the routes that send message 231 put the override back to -1 once they finish.
 */
#include "features/cash_shop/cash_purchase_case.h"

#include <cstdlib>

#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "features/cash_shop/cash_purchase_rules.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "platform/code_page.h"
#include "state/inventory_pocket_queries.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/caption_item_purchase.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The name fills bytes 24 to 55, directly ahead of byte 56, which is set separately.
constexpr size_t kSaleNameAt = 24;
constexpr size_t kSaleNameBytes = 32;
constexpr size_t kEntryTextAt = 16;
constexpr size_t kEntryTextBytes = 20;
constexpr int32_t kPayKindItem = 8980140;

int32_t LoginKindNumber() {
  // Text that does not start with a number gives 0, which matches none of the kinds tested here.
  return std::atoi(LoginKind.c_str());
}

bool CashDialogShown(const CGUIDialog& d) {
  return d.visible != 0;
}

// The payment kinds of message 231's entries.
enum PayKind : uint16_t { kPayFirst = 1, kPaySecond = 2, kPayLimited = 3, kPayOverride = 4 };

// Message 231 for one item; false (with the error box) when the item has no sale name.
bool SendPurchaseRequest(int32_t itemId, uint16_t a, uint16_t b, uint16_t c, uint16_t payKind,
                         uint8_t byte56, SaleNameError texts) {
  // Looked up first, so that an item without a name sends no message at all.
  const auto name = SaleItemNameOrBox(itemId, texts);
  if (!name) return false;
  FieldMsg231 m;
  m.Init().SetItemId(itemId).SetEntryValue1(a).SetEntryValue2(b).SetEntryValue3(c);
  m.SetPaymentKind(payKind);
  PutCodePageField(m.data() + kSaleNameAt, kSaleNameBytes, ClientCodePage, *name);
  m.SetByte56(byte56);
  GetFieldServer().SendPacket(m.data(), FieldMsg231::kSize);
  return true;
}

uint16_t EntryValue(int32_t v) {
  // Only the low 16 bits are kept, so -1 becomes 0xFFFF, the same value the limited purchase
  // passes for all three entries.
  return static_cast<uint16_t>(v);
}

bool SendEntryRequest(const ListBoxSColItem& e, uint16_t payKind, uint8_t byte56) {
  return SendPurchaseRequest(static_cast<int32_t>(e.data), EntryValue(e.value5),
                             EntryValue(e.value6), EntryValue(e.value7), payKind, byte56,
                             SaleNameError::kPlain);
}

// Items that balance A must cover without help from the other balances.
bool IsFirstBalanceOnlyItem(int32_t id) {
  return id == 9231101 || id == 7410023 || id == 9232151;
}

void LimitedEditionPurchase(CGUIDialog& shop, CGUIControl* control) {
  CashShopState& s = GetCashShopState();
  const ItemSlotRecord* r = GetLimitedEdition().FindSelectedRecord();
  // Each refusal up to the price leaves the dialog open and the shop state untouched, so the
  // player can try again.
  if (r == nullptr) return ShowTextBox(1130058);
  if (r->stock <= 0) return ShowTextBox(1130012);
  const std::u16string end = LimitedItemText(r->endText, 256);
  if (CLimitedEdition::IsSaleOver(end)) return ShowTextBox(1130013);
  // A package can take several storage entries: one that needs 3 is refused when only 2 are free.
  if (FreeCashStorageEntries() < r->slotsNeeded) return ShowTextBox(1130078);
  const int32_t price = DiscountedCashPrice(StaticNumber(shop, kCashBuyWholePrice));
  // For a special item the selection is dropped and the dialog hidden before the balance test, so
  // a refusal for balance A leaves the dialog closed. Other items keep it open when they are
  // refused.
  if (IsSpecialCashItem(s.SelectedCashItemId)) {
    s.SelectedCashItemId = 0;
    CGUIDialog::ClearFocus();
    if (control != nullptr) control->mouseOver = 0;
    shop.SetVisible(0);
    if (price > s.CashBalanceA) return ShowCashShopBox(1130018);
  }
  // Both balances together may pay, added in 64 bits so that the sum cannot overflow.
  if (static_cast<int64_t>(price) > static_cast<int64_t>(s.CashBalanceA) + s.CashBalanceB)
    return ShowCashShopBox(1130019);
  // A failed name lookup returns ahead of the reset and keeps the override. A record without a
  // positive item id sends nothing, yet still reaches the reset.
  if (r->ItemId() > 0 && !SendPurchaseRequest(r->ItemId(), 0xFFFF, 0xFFFF, 0xFFFF, kPayLimited, 1,
                                              SaleNameError::kLimitedPurchase))
    return;
  ResetCashPurchaseDialog(shop, control);
  s.CashPayKindOverride = -1;
}

void ShopPurchase(CGUIDialog& shop, CGUIControl* control) {
  CashShopState& s = GetCashShopState();
  CGUIListBoxSCol* list = shop.GetSColListBox(kCashBuyItemList);
  const int32_t entries = list != nullptr ? list->GetItemCount() : 0;
  // Every list row counts as one storage entry, including rows the loop later skips: 3 rows need 3
  // free entries.
  if (FreeCashStorageEntries() < entries) return ShowTextBox(1130078);
  // The dialog mode picks the first or second kind, and a positive override replaces either. The
  // kind also decides the test below: the first goes by balances A and B, the second by C, and the
  // override by neither.
  uint16_t kind = shop.gameValues[kCashDialogModeValue] == 1 ? kPaySecond : kPayFirst;
  if (s.CashPayKindOverride > 0) kind = kPayOverride;
  const int32_t price = DiscountedCashPrice(StaticNumber(shop, kCashBuyWholePrice));
  if (kind == kPayFirst && !PassesCashBalanceTest(price)) return;
  if (kind == kPaySecond && price > s.CashBalanceC) return ShowCashShopBox(1130020);
  for (int32_t i = 0; list != nullptr && i < list->GetItemCount(); ++i) {
    const ListBoxSColItem* e = list->GetItem(i);
    if (e == nullptr || static_cast<int32_t>(e->data) <= 0) continue;
    // Tested against the discounted price of the whole list. The loop ends here, but requests for
    // earlier rows have already gone out.
    if (IsFirstBalanceOnlyItem(static_cast<int32_t>(e->data)) && price > s.CashBalanceA) {
      ShowCashShopBox(1130018);
      break;
    }
    if (!SendEntryRequest(*e, kind, 1)) break;
  }
  // A break also ends up here, so the dialog is reset even after a partial purchase.
  ResetCashPurchaseDialog(shop, control);
  s.CashPayKindOverride = -1;
}

// Steps 1-2 of the cash-item buy dialogs: the price against the balance the login kind pays
// from; at or above it the player is told, and the purchase goes on.
void WarnAtBalance(const CGUIDialog& d) {
  const CashShopState& s = GetCashShopState();
  int32_t price = 0;
  int32_t balance = 0;
  if (d.GetStatic(kCashBuyPriceB) != nullptr || d.GetStatic(kCashBuyPriceA) != nullptr) {
    price = DiscountedCashPrice(StaticNumber(d, kCashBuyPriceB));
    // Balance B is preferred and A stands in when B is 0: with A at 900, B at 300 gives 300 and B
    // at 0 gives 900. Launch code 1012 always takes A, and login kinds 1013 and 1011 take A
    // together with the price in the other static.
    balance = s.CashBalanceB != 0 ? s.CashBalanceB : s.CashBalanceA;
    const int32_t kind = LoginKindNumber();
    if (IsCode1012()) {
      balance = s.CashBalanceA;
    } else if (kind == 1013 || kind == 1011) {
      price = DiscountedCashPrice(StaticNumber(d, kCashBuyPriceA));
      balance = s.CashBalanceA;
    }
  }
  if (price >= balance) ShowTextBox(1130069);
}

void BuyDialogAPurchase(CGUIDialog& d, CGUIControl* control) {
  // The warning returns no result, so the messages below are sent whether or not it was shown.
  WarnAtBalance(d);
  if (CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList)) {
    for (int32_t i = 0; i < list->GetItemCount(); ++i) {
      const ListBoxSColItem* e = list->GetItem(i);
      if (e == nullptr || static_cast<int32_t>(e->data) <= 0) continue;
      FieldMsg807 m;
      m.Init().SetItemId(e->data);
      PutCodePageField(m.data() + kEntryTextAt, kEntryTextBytes, ClientCodePage, e->text);
      GetFieldServer().SendPacket(m.data(), FieldMsg807::kSize);
    }
  }
  ResetCashPurchaseDialog(d, control);
}

void BuyDialogBPurchase(CGUIDialog& d, CGUIControl* control) {
  WarnAtBalance(d);
  SendCaptionItemForPurchase(d);
  ResetCashPurchaseDialog(d, control);
  // The reset empties the choice list but not the item list, so the bought rows are removed here.
  if (CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList)) list->RemoveAllItems();
}

void RecommendedPurchase(CGUIDialog& d, CGUIControl* control) {
  // A refusal returns before the reset, which leaves the dialog and its rows in place.
  if (!PassesCashBalanceTest(DiscountedCashPrice(StaticNumber(d, kCashBuyPriceB)))) return;
  if (CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList)) {
    for (int32_t i = 0; i < list->GetItemCount(); ++i) {
      const ListBoxSColItem* e = list->GetItem(i);
      // These rows always go out as the first kind with byte 56 at 0, where the shop purchase
      // sends 1.
      if (e != nullptr && !SendEntryRequest(*e, kPayFirst, 0)) break;
    }
  }
  ResetCashPurchaseDialog(d, control);
  GetCashShopState().CashPayKindOverride = -1;
}

void BuyCashItems(CGUIControl* control) {
  // This login kind is turned away before any dialog is looked at, so nothing is sent or reset.
  if (LoginKindNumber() == 1013) {
    ShowReadyTextBox(
        u"Quenby 채널링 종료예정으로 구매가 제한됩니다. 자세한 내용은 공지사항을 참고바랍니다.");
    return;
  }
  CashBuyDialogs& d = GetCashBuyDialogs();
  // The order sets the priority: the first shown dialog takes the click and the others are left
  // alone. The limited route also needs the purchase dialog, since its price is read from there.
  if (CashDialogShown(d.CashBuyDialog)) {
    if (CashDialogShown(d.LimitedEditionDialog))
      return LimitedEditionPurchase(d.CashBuyDialog, control);
    return ShopPurchase(d.CashBuyDialog, control);
  }
  if (CashDialogShown(d.AuctionChargeBuyDialog))
    return BuyDialogAPurchase(d.AuctionChargeBuyDialog, control);
  if (CashDialogShown(d.ItemOperationCashBuyDialog))
    return BuyDialogBPurchase(d.ItemOperationCashBuyDialog, control);
  if (CashDialogShown(d.RecommendCashBuyDialog))
    return RecommendedPurchase(d.RecommendCashBuyDialog, control);
}

void CancelCashPurchase(CGUIControl* control) {
  CashShopState& s = GetCashShopState();
  CashBuyDialogs& d = GetCashBuyDialogs();
  if (CashDialogShown(d.CashBuyDialog)) {
    // An override of 0 is not positive, so ShopPurchase goes by the dialog mode again. Without the
    // item in the pocket the override keeps its value.
    if (HasItemInPocket(4, kPayKindItem)) s.CashPayKindOverride = 0;
    s.SelectedCashItemId = 0;
    return ResetCashPurchaseDialog(d.CashBuyDialog, control);
  }
  for (CGUIDialog* buy :
       {&d.AuctionChargeBuyDialog, &d.ItemOperationCashBuyDialog, &d.RecommendCashBuyDialog}) {
    if (!CashDialogShown(*buy)) continue;
    s.SelectedCashItemId = 0;
    // Returning here limits the cancel to the first dialog that is shown.
    return ResetCashPurchaseDialog(*buy, control);
  }
}

}  // namespace

bool CashPurchaseCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kCashBuyOkButton:
      BuyCashItems(event.control);
      return true;
    case kCashBuyCancelButton:
      CancelCashPurchase(event.control);
      return true;
    default:
      // 70147 and 70150, the partner portals' buttons.
      return true;
  }
}

}  // namespace vaelmoor
