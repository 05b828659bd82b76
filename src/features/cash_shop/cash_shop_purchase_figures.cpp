/*
 * Draws the figures and captions of the purchase and gift dialogs, one static control per call.
 * Register ties the object to ten control ids, and Draw picks a helper by id, with every id it
 * does not name going to the limited-edition captions. Numbers arrive as the control's text and
 * are parsed to 64 bits before drawing. The amount to pay is also weighed against a snapshot of
 * the balances in the shared shop state, which decides its colour and sometimes its height.
 */
#include "features/cash_shop/cash_shop_purchase_figures.h"

#include <optional>
#include <string>

#include "core/launch_forms.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gui/button_drawing.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "platform/wide_text.h"
#include "resources/text_renderer.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kCashShadow = 0xFF212839u;
constexpr uint32_t kCashGreen = 0xFFA5FB29u;
constexpr uint32_t kPayable = 0xFFFFFF29u;
constexpr uint32_t kCashGrey = 0xFF969696u;
constexpr uint32_t kCashWhite = 0xFFFFFFFFu;

// What the shop keeps for the amount to pay: balance 1 and 2 (field message 243), balance 3
// (242, also 255), the second-balance block flag its buttons set and the coupon marker (6 with
// coupon item 8980140, else -1).
struct CashShopBalances {
  int32_t balance1 = 0;
  int32_t balance2 = 0;
  int32_t balance3 = 0;
  uint8_t balance2Blocked = 0;
  int32_t couponMarker = -1;
};

// None while no cash shop keeps them.
std::optional<CashShopBalances> Balances() {
  // The shop pointer is only tested for presence. The values sit in the shared state, which
  // outlasts the shop object, so without the test old balances would still be drawn.
  const CashShop* shop = GetCashShop();
  if (shop == nullptr) return std::nullopt;
  CashShopBalances balances;
  balances.balance1 = GetCashShopState().shop.m_Msg243.m_nCash;
  balances.balance2 = GetCashShopState().shop.m_Msg243.m_nSecondCash;
  balances.balance3 = GetCashShopState().shop.m_Msg242.m_nMileage;
  balances.balance2Blocked = GetCashShopState().shop.m_bCashOnly;
  balances.couponMarker = GetCashShopState().ShopCouponKind;
  return balances;
}

// The mode value of the purchase or the gift dialog: 1 while its entry is of the mileage
// category, as the buy button's preparation set it.
int32_t DialogMode(bool gift) {
  const CashShopState& state = GetCashShopState();
  return gift ? state.ShopGiftMileage : state.ShopBuyMileage;
}

// The number ends at P.x + 132 with four dark copies one pixel around it.
void ShadowedNumber(const ScreenPoint& p, int64_t number, int32_t y0, uint32_t colour) {
  // Font 3 is chosen before the width is taken, so measuring and drawing agree. Font 1 is put back
  // even when there is no renderer.
  SelectStaticFont(3);
  if (CTextRenderer* r = StaticTextRenderer()) {
    const std::u16string text = FormatNumberWithCommas(number);
    // With p.x at 100 and a text 40 wide, the number starts at 192 and ends at 232.
    const int32_t x0 = p.x + 132 - r->GetTextWidth(text);
    for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
      DrawStaticText(x0 + dx, y0 + dy, text, 0x1, kCashShadow);
    // Drawn last so that the coloured number lies over its dark copies.
    DrawStaticText(x0, y0, text, 0x1, colour);
  }
  SelectStaticFont(1);
}

// Affects only the figures that go through DrawPrice; the cash part and the amount to pay are
// still drawn for these two partner codes.
bool ChannelHidesPrice() {
  const int32_t code = AToI(PartnerCode);
  return code == 1013 || code == 1011;
}

bool FirstItemPurchaseShown() {
  return GetCashBuyDialogs().AuctionChargeBuyDialog.visible != 0;
}

// Mode 0 draws at the control's own height; any other mode changes the colour and lifts the number
// by `raised` pixels, 12 for a purchase and 14 for a gift.
void DrawPrice(const CGUIStatic& control, int32_t mode, int32_t raised) {
  if (ChannelHidesPrice()) return;
  const ScreenPoint p = ControlPoint(control);
  const int64_t n = WToI64(control.text);
  if (mode == 0) return ShadowedNumber(p, n, p.y, 0xFFFFA500u);
  ShadowedNumber(p, n, p.y - raised, 0xFFFFFF64u);
}

// Kind 1 pays from balances 1 and 2 (2 only while not blocked), kind 2 from balance 3; the sums
// are taken in 64 bits.
bool CashAffordable(int64_t amount, int32_t kind, const CashShopBalances& b) {
  // Balance 3 never mixes with the others. With balance 1 at 100 and balance 2 at 50, kind 1
  // covers 120 only while balance 2 is not blocked, and never 151.
  if (kind == 2) return amount <= b.balance3;
  if (amount <= b.balance1) return true;
  return b.balance2Blocked == 0 &&
         amount <= static_cast<int64_t>(b.balance1) + static_cast<int64_t>(b.balance2);
}

void DrawAmountToPay(const CGUIStatic& control, bool gift) {
  const std::optional<CashShopBalances> balances = Balances();
  if (!balances) return;
  const ScreenPoint p = ControlPoint(control);
  const int32_t mode = DialogMode(gift);
  // Multiplies before dividing, and the division drops the remainder: 999 at 50 percent gives 499.
  const int64_t amount = WToI64(control.text) * GetPriceRatePercent() / 100;
  // A coupon makes the amount 0 whatever the balances hold, so neither the mode nor the cover test
  // is looked at.
  if (balances->couponMarker > 0) {
    SelectStaticFont(3);
    DrawStaticText(p.x + 124, p.y, u"0", 0x1, kCashGreen);
    SelectStaticFont(1);
    return;
  }
  // Balance 3 also pays in mode 0 when the purchase dialog is open as AuctionChargeBuyDialog;
  // gifts ignore that window.
  const bool second_kind = mode != 0 || (!gift && FirstItemPurchaseShown());
  const bool affordable = CashAffordable(amount, second_kind ? 2 : 1, *balances);
  int32_t y0 = p.y;
  // Only a mode other than 0 lifts the number: 5 pixels, or 7 for a gift the balance does not
  // cover.
  if (mode != 0) y0 = gift && !affordable ? p.y - 7 : p.y - 5;
  ShadowedNumber(p, amount, y0, affordable ? kPayable : kCashGrey);
}

void DrawCaption(const CGUIStatic& control) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  const int32_t x = FirstItemPurchaseShown() ? p.x + 30 : p.x;
  DrawStaticText(x, p.y + 50, control.text, 0x1, kPayable, 0.8f);
}

void DrawLimitedEdition(const CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kLimitedEditionNameStatic:
      SelectStaticFont(0);
      DrawStaticText(p.x, p.y, StringText(1015140), 0x1, kCashWhite);
      DrawStaticText(p.x + 60, p.y, control.text, 0x1, 0xFFFFE400u);
      break;
    case kLimitedEditionStockStatic:
      SelectStaticFont(0);
      DrawStaticText(p.x, p.y, StringText(1015141), 0x1, kCashWhite);
      DrawStaticText(p.x + 60, p.y, control.text, 0x10001, 0xFFFFA200u);
      break;
    default:
      SelectStaticFont(1);
      DrawStaticText(p.x, p.y, control.text, 0x10001, 0xFF98D5F1u, 0.75f);
      break;
  }
  if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
  SelectStaticFont(0);
}

}  // namespace

void CashShopPurchaseFigures::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kCashBuyPeriodCaption:
      return DrawCaption(control);
    case kCashBuyCashPart:
    case kCashGiftCashPart:
      // In mode 1 the cash part stays blank.
      if (DialogMode(control.id == kCashGiftCashPart) == 1) return;
      return ShadowedNumber(p, WToI64(control.text), p.y, kCashGreen);
    case kCashBuySecondPart:
      return DrawPrice(control, DialogMode(false), 12);
    case kCashGiftSecondPart:
      return DrawPrice(control, DialogMode(true), 14);
    case kCashBuyWholePrice:
      return DrawAmountToPay(control, false);
    case kCashGiftWholePrice:
      return DrawAmountToPay(control, true);
    default:
      return DrawLimitedEdition(control);
  }
}

// An id added here without a case in Draw is drawn as a limited-edition caption.
void CashShopPurchaseFigures::Register(StaticCaseTable& table) {
  for (uint32_t id :
       {70004u, 70030u, 70031u, 70032u, 70130u, 70131u, 70132u, 70143u, 70144u, 70145u})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
