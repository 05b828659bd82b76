/*
 * Handles the gift dialog's buttons and the closing of the web-page frame. A gift takes two
 * clicks: CheckRecipient sends the typed name and keeps a copy, and the OK button goes on only
 * while the confirmation flag is set and the edit still matches that copy. OK then gives either
 * the limited package or each cart row, one message per item through SendGift. The selected item,
 * the balances and the payment override live in the shared shop state, so the order in which they
 * are tested and reset matters.
 */
#include "features/cash_shop/cash_gift_case.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "features/cash_shop/cash_purchase_rules.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/ime_input_state.h"
#include "net/field_msg_header.h"
#include "platform/code_page.h"
#include "platform/wide_text.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr size_t kRecipientBytes = 20;
// The recipient takes bytes 16 to 35 and the item name bytes 44 to 75, so neither field can grow
// without a change of the message layout.
constexpr size_t kGiftRecipientAt = 16;
constexpr size_t kGiftNameAt = 44;
constexpr size_t kGiftNameBytes = 32;

// The gift's payment kinds.
enum GiftPayKind : uint16_t {
  kGiftFirst = 1,
  kGiftSecond = 2,
  // Used by GiveLimitedPackage alone; CartPayKind chooses among the other kinds.
  kGiftLimited = 3,
  kGiftOverride = 4
};

// Cuts the typed name to the size of the message field, so that RecipientConfirmed compares it
// with the kept name on equal terms.
std::string RecipientField(const CGUIDialog& gift) {
  return NarrowFieldText(ServiceCodePage(), EditText(gift, kCashGiftRecipientEdit),
                         kRecipientBytes);
}

void CheckRecipient(CGUIDialog& gift) {
  if (gift.visible == 0) return;
  FieldMsg252 m;
  m.Init();
  m.SetU32(8, SendSerial.load());
  PutCodePageField(m.data() + 12, kRecipientBytes, ServiceCodePage(),
                   EditText(gift, kCashGiftRecipientEdit));
  // The copy is taken from the message and not from the edit, so it holds the very bytes that were
  // sent, after conversion and cutting.
  std::memcpy(GetCashShopState().shop.m_szCheckedReceiver.data(), m.data() + 12, kRecipientBytes);
  GetFieldServer().SendPacket(m.data(), FieldMsg252::kSize);
}

// The name sent last, unchanged since, and confirmed by the server.
bool RecipientConfirmed(const CGUIDialog& gift) {
  const auto& kept = GetCashShopState().shop.m_szCheckedReceiver;
  // The search stops at the end of the array, so a kept name without a terminating zero is still
  // read within bounds.
  const std::string kept_text(kept.data(), std::find(kept.begin(), kept.end(), '\0'));
  return GetCashShopState().shop.m_bReceiverChecked != 0 && RecipientField(gift) == kept_text;
}

bool IsOwnCharacter(const std::u16string& name) {
  if (g_pMyInfoState == nullptr || name.empty()) return false;
  for (const auto& own : g_pMyInfoState->Character().accountNames) {
    // An account name spans at most 20 characters and may fill them all, so the search for its end
    // is bounded. Empty slots are skipped below.
    const std::u16string_view own_name(own, std::find(own, own + 20, u'\0') - own);
    if (!own_name.empty() && WcsICmp(own_name, name) == 0) return true;
  }
  return false;
}

// Refuses a name that was not checked, or one of the player's own characters.
bool PassesRecipientChecks(const CGUIDialog& gift) {
  if (!RecipientConfirmed(gift)) {
    ShowCashShopBox(1130046);
    return false;
  }
  if (IsOwnCharacter(EditText(gift, kCashGiftRecipientEdit))) {
    ShowCashShopBox(1010084);
    return false;
  }
  return true;
}

void ClearRecipientEdit(CGUIDialog& gift) {
  if (CGUIIMEEditBox* edit = gift.GetIMEEditBox(kCashGiftRecipientEdit)) edit->buffer.Clear();
}

// Message 0x00E9 for one item; false (with the error box) when it has no sale name.
bool SendGift(const CGUIDialog& gift, int32_t itemId, uint16_t a, uint16_t b, uint16_t c,
              uint16_t payKind) {
  // The name is looked up before the message is built, so an item without one sends nothing and
  // leaves the confirmation in place.
  const auto name = SaleItemNameOrBox(itemId);
  if (!name) return false;
  FieldMsg233 m;
  m.Init();
  m.SetU32(8, SendSerial.load());
  m.SetItemId(itemId);
  PutCodePageField(m.data() + kGiftRecipientAt, kRecipientBytes, ServiceCodePage(),
                   EditText(gift, kCashGiftRecipientEdit));
  m.SetOptionValueA(a).SetOptionValueB(b).SetOptionValueC(c).SetPaymentKind(payKind);
  PutCodePageField(m.data() + kGiftNameAt, kGiftNameBytes, ServiceCodePage(), *name);
  GetFieldServer().SendPacket(m.data(), FieldMsg233::kSize);
  // Each sent gift uses up the confirmation, so the next gift needs a new name check. GiveCart
  // tests the recipient once, ahead of its loop, which lets all rows of one cart go out under the
  // same confirmation.
  GetCashShopState().shop.m_bReceiverChecked = 0;
  return true;
}

void CloseGiftDialog(CGUIDialog& gift, CGUIControl* control) {
  ResetCashPurchaseDialog(gift, control);
  // With -1 the override no longer counts, and CartPayKind decides by the dialog modes again.
  GetCashShopState().CashPayKindOverride = -1;
  IMEInputState.ClearActiveText();
}

void GiveLimitedPackage(CGUIDialog& gift, CGUIControl* control) {
  CashShopState& s = GetCashShopState();
  const ItemSlotRecord* r = GetLimitedEdition().FindSelectedRecord();
  // The refusals run from the package to the recipient to the price, and the first that applies
  // ends the attempt with its own text.
  if (r == nullptr) return ShowTextBox(1130058);
  if (r->stock <= 0) return ShowTextBox(1130053);
  if (CLimitedEdition::IsSaleOver(LimitedItemText(r->endText, 256))) return ShowTextBox(1130054);
  if (!PassesRecipientChecks(gift)) return;
  const int32_t cost = DiscountedCashPrice(StaticNumber(gift, kCashGiftWholePrice));
  // A special item must fit balance A alone. With a cost of 500, A at 300 and B at 400 it is
  // refused, while another item passes the test below because 700 covers it. The selection is
  // forgotten in either case.
  if (IsSpecialCashItem(s.SelectedCashItemId)) {
    s.SelectedCashItemId = 0;
    CGUIDialog::ClearFocus();
    if (control != nullptr) control->mouseOver = 0;
    gift.SetVisible(0);
    IMEInputState.ClearActiveText();
    ClearRecipientEdit(gift);
    if (cost > s.CashBalanceA) return ShowCashShopBox(1130018);
  }
  // The sum is formed in 64 bits, since two large balances could overflow 32.
  if (static_cast<int64_t>(cost) > static_cast<int64_t>(s.CashBalanceA) + s.CashBalanceB)
    return ShowCashShopBox(1130019);
  if (r->ItemId() > 0 && !SendGift(gift, r->ItemId(), 0xFFFF, 0xFFFF, 0xFFFF, kGiftLimited)) return;
  CloseGiftDialog(gift, control);
}

// The second kind needs both modes to be nonzero and at least one to be 1: modes 1 and 2 give it,
// while 0 and 1 or 2 and 2 stay with the first. A positive override is applied last and beats
// both.
uint16_t CartPayKind(const CGUIDialog& gift) {
  const int32_t own = gift.gameValues[kCashDialogModeValue];
  const int32_t buy = GetCashBuyDialogs().CashBuyDialog.gameValues[kCashDialogModeValue];
  uint16_t kind = kGiftFirst;
  if (own != 0 && buy != 0 && (own == 1 || buy == 1)) kind = kGiftSecond;
  if (GetCashShopState().CashPayKindOverride > 0) kind = kGiftOverride;
  return kind;
}

void GiveCart(CGUIDialog& gift, CGUIControl* control) {
  CashShopState& s = GetCashShopState();
  if (!PassesRecipientChecks(gift)) return;
  const uint16_t kind = CartPayKind(gift);
  const int32_t price = StaticNumber(gift, kCashGiftWholePrice);
  // The override kind passes neither of these two tests; only the item ids singled out in the loop
  // are still held against balance A.
  if (kind == kGiftFirst && !PassesCashBalanceTest(price)) return;
  if (kind == kGiftSecond && price > s.CashBalanceC) return ShowCashShopBox(1130020);
  const CGUIListBoxSCol* cart = gift.GetSColListBox(kCashGiftCartList);
  for (int32_t i = 0; cart != nullptr && i < cart->GetItemCount(); ++i) {
    const ListBoxSColItem* e = cart->GetItem(i);
    const int32_t id = e != nullptr ? static_cast<int32_t>(e->data) : 0;
    if (id <= 0) continue;
    // The price of the whole cart is compared here, not that of the row. Rows ahead of this one
    // have already been sent and are not taken back.
    if ((id == 9231101 || id == 7410023 || id == 9232151) && price > s.CashBalanceA) {
      ShowCashShopBox(1130018);
      break;
    }
    if (!SendGift(gift, id, static_cast<uint16_t>(e->value5), static_cast<uint16_t>(e->value6),
                  static_cast<uint16_t>(e->value7), kind))
      break;
  }
  // Also reached after a break, so the dialog closes even when only part of the cart was sent.
  CloseGiftDialog(gift, control);
}

void CancelCashGift(CGUIDialog& gift, CGUIControl* control) {
  GetCashShopState().SelectedCashItemId = 0;
  ResetCashPurchaseDialog(gift, control);
  IMEInputState.ClearActiveText();
  ClearRecipientEdit(gift);
}

}  // namespace

// CashShop::CloseWebPage: the web-page frame hidden and the shop's current category shown again.
bool CloseCashShopWebPage() {
  CGUIDialog& frame = GetCashBuyDialogs().CashLoadingDialog;
  // The result tells the caller whether a frame was actually hidden; a hidden frame leaves the
  // category alone.
  if (frame.visible == 0) return false;
  frame.SetVisible(0);
  // The shop shows no web page of its own to destroy: its pages open in the system browser.
  if (GetCashShop() != nullptr) SelectCashShopCategory(GetCashShopState().shop.m_nMainCategory);
  return true;
}

bool CashGiftCase::OnGuiEvent(GuiEvent& event) {
  CGUIDialog& gift = GetCashBuyDialogs().CashGiftDialog;
  switch (event.id) {
    case kCashGiftCheckButton:
      CheckRecipient(gift);
      return true;
    case kCashGiftOkButton:
      if (gift.visible == 0) return true;
      if (GetCashShopState().LimitedEditionMode != 0)
        GiveLimitedPackage(gift, event.control);
      else
        GiveCart(gift, event.control);
      return true;
    case kCashGiftCancelButton:
      CancelCashGift(gift, event.control);
      return true;
    default:
      // The clicked button disappears with its frame, so the hover pointer is dropped, but only if
      // the frame was really open.
      if (CloseCashShopWebPage()) GUIHoverControl = nullptr;
      return true;
  }
}

}  // namespace vaelmoor
