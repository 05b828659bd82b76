/*
 * Builds the shop's buy and gift dialogs and fills them for one grid cell. LookUpCellEntry turns
 * the cell and the current page into a catalogue entry or a search hit; PrepareBuyDialog or
 * PrepareGiftDialog then lists it and splits its price over the player's balances. Their findings,
 * such as mileage payment, the pending item and the coupon kind, are left in the shared shop
 * state. BuildShopDialogs has to come first, since the fill steps look controls up by id and pass
 * over those they do not find.
 */
#include <algorithm>
#include <string>

#include "charselect/character_list_port.h"
#include "core/launch_forms.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

namespace {

// Shown in place of either dialog when the partner number is 1013.
constexpr char16_t kQuenbyNotice[] =
    u"Quenby 채널링 종료예정으로 구매가 제한됩니다. 자세한 내용은 공지사항을 참고바랍니다.";

// std::stoi throws when the code does not start with a number or the number does not fit an int.
// Both cases give 0, which matches none of the partner numbers tested below.
int32_t PartnerNumber() {
  try {
    return std::stoi(PartnerCode);
  } catch (...) {
    return 0;
  }
}

void Notice(const char16_t* text) {
  ShowSystemMessage(text != nullptr ? text : u"", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                    0xFFFFFFFFu);
}

void SetNumber(CGUIDialog& d, uint32_t id, int32_t value) {
  if (auto* s = static_cast<CGUIStatic*>(d.GetControl(id, kGuiStatic)))
    s->SetTextNoResize(FormatW(u"%d", value).c_str());
}

void SetText(CGUIDialog& d, uint32_t id, const char16_t* text) {
  if (auto* s = static_cast<CGUIStatic*>(d.GetControl(id, kGuiStatic)))
    s->SetTextNoResize(text != nullptr ? text : u"");
}

void Uncheck(CGUIDialog& d) {
  if (auto* box = static_cast<CGUICheckBox*>(d.GetControl(kCashBuyCheck, kGuiCheckBox)))
    box->SetCheck(0);
}

CGUIListBoxSCol* RowList(CGUIDialog& d, uint32_t id) {
  return static_cast<CGUIListBoxSCol*>(d.GetControl(id, kGuiListBoxSCol));
}

void AddFigure(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  d.AddStatic(id, x, y, nullptr, 0, 0, nullptr);
  ResizeControl(d, id, kGuiStatic, 120, 16);
}

// Where `sub` stands among its main category's sub-categories.
int32_t SubIndex(int32_t main, int32_t sub) {
  return sub - (1111 + 10 * (main - kCashShopFirstMainCategory));
}

// The smaller of the price and a balance; 0 for a price of 0.
int32_t PaidFrom(int32_t price, int32_t balance) {
  return price == 0 ? 0 : std::min(price, balance);
}

// Picks the period caption's text id. Sections 6 and 20 and a day count win over the time: 7 days
// with a time of 30 gives 1015537, no days with a time of 30 gives 1015535, and neither gives
// 1015536 unless the item is in one of the two sections.
int32_t PeriodText(int32_t itemId, const CashShopEntry& entry) {
  const ItemDatabase& items = GetItemDatabase();
  if (items.FindSection<6>(itemId) != nullptr || items.FindSection<20>(itemId) != nullptr ||
      entry.nDays > 0)
    return 1015537;
  return entry.nTime > 0 ? 1015535 : 1015536;
}

// With the event coupon the time decides first and only section 6 counts.
int32_t EventCouponPeriodText(int32_t itemId, const CashShopEntry& entry) {
  if (entry.nTime > 0) return 1015535;
  return GetItemDatabase().FindSection<6>(itemId) != nullptr ? 1015537 : 1015536;
}

// Differs from Notice only in the message kind, which the caller chooses so that one question can
// be told from another.
void Question(const char16_t* text, int32_t kind) {
  ShowSystemMessage(text != nullptr ? text : u"", kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// One coupon item, the inclusive range of item ids it applies to, and the text id of the question
// that offers it.
struct CouponRow {
  int32_t coupon;
  int32_t first, last;
  int32_t question;
};
// The order matters: a coupon's kind is its position here plus one, so moving a row changes the
// numbers that FindCouponKind returns.
constexpr CouponRow kCoupons[] = {{8990125, 9510000, 9609999, 1073050},
                                  {8990126, 8410000, 8509999, 1042033},
                                  {8990127, 9010000, 9109999, 1042034},
                                  {8990128, 9110000, 9209999, 1074138},
                                  {8990129, 8610000, 8689999, 1042035}};

// Accepts only kinds 1 to 5. The -1 of FindCouponKind and the event coupon's 6 would index outside
// the table, so the caller checks the range first.
int32_t CouponQuestionText(int32_t kind) {
  return kCoupons[static_cast<size_t>(kind - 1)].question;
}

bool IsPaidWithCashOnlyItem(int32_t id) {
  return id == 9231101 || id == 9232151 || id == 7410023;
}

}  // namespace

// Looks for a held coupon that covers the item and returns its kind, or -1 when there is none or
// the player's state is absent. Holding 8990127 while looking at item 9010005 gives 3. With
// several fitting coupons the one in the earliest slot decides.
int32_t CashShop::FindCouponKind(int32_t itemId) {
  if (g_pMyInfoState == nullptr) return -1;
  const auto& pocket = g_pMyInfoState->Pockets().pockets[3];
  // The slot count is capped at the array's size, so a larger count cannot lead the loop past the
  // pocket.
  for (int32_t i = 0; i < std::min<int32_t>(GetPocketSlotCount(4), kPocketSlots); ++i) {
    const auto held = static_cast<int32_t>(pocket[static_cast<size_t>(i)].itemId);
    for (size_t k = 0; k < std::size(kCoupons); ++k) {
      const CouponRow& row = kCoupons[k];
      if (held == row.coupon && itemId >= row.first && itemId <= row.last)
        return static_cast<int32_t>(k) + 1;
    }
  }
  return -1;
}

void CashShop::BuildShopDialogs() {
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  // The dialogs' pictures and buttons are the shop's own, loaded with it (the shared dialog
  // sprites hold none of them): a missing picture leaves a dialog without a frame and its
  // buttons without a size to click.
  jSprite* buyPicture = LoadShopSprite(u"dialog_buy.spr");
  jSprite* giftPicture = LoadShopSprite(u"dialog_gift.spr");
  jSprite* okButton = LoadShopSprite(u"btn_buy_ok.spr");
  jSprite* cancelButton = LoadShopSprite(u"btn_buy_cancel.spr");
  CGUIDialog& buy = dialogs.CashBuyDialog;
  BeginDialog(buy, kCashBuyDialogId, buyPicture);
  buy.captionHeight = 20;
  // Half the width is taken off so that the dialog is centred 400 to the right of the shop's left
  // edge: a width of 280 puts it at the shop's x plus 260. The gift dialog is placed in the same
  // way.
  PlaceDialog(buy, GetCashShopState().shop.m_nX - buy.width / 2 + 400,
              GetCashShopState().shop.m_nY + 100);
  AddCloseButton(buy);
  AddFigure(buy, kCashBuyCashPart, 110, 296);
  AddFigure(buy, kCashBuySecondPart, 110, 317);
  AddFigure(buy, kCashBuyWholePrice, 110, 347);
  AddFigure(buy, kCashBuyPeriodCaption, 110, 50);
  buy.AddStatic(kCashBuyNote, 18, 252, nullptr, 0, 0, nullptr);
  buy.AddButton(kCashBuyOkButton, 76, 392, okButton, 0, 0, nullptr);
  buy.AddButton(kCashBuyCancelButton, 142, 392, cancelButton, 0, 0, nullptr);
  buy.AddListBoxSCol(kCashBuyItemList, 20, 37, 247, 81, 3, nullptr);
  buy.AddListControl(kCashBuyChoiceList, 43, 144, 213, 80, 2, nullptr, 0, 0, nullptr);
  buy.AddCheckBox(kCashBuyCheck, 21, 241, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  FinishDialogOnce(buy);
  buy.SetVisible(0);

  CGUIDialog& gift = dialogs.CashGiftDialog;
  BeginDialog(gift, kCashGiftDialogId, giftPicture);
  gift.captionHeight = 20;
  PlaceDialog(gift, GetCashShopState().shop.m_nX - gift.width / 2 + 400,
              GetCashShopState().shop.m_nY + 50);
  AddCloseButton(gift);
  AddFigure(gift, kCashGiftCashPart, 110, 425);
  AddFigure(gift, kCashGiftSecondPart, 110, 447);
  AddFigure(gift, kCashGiftWholePrice, 110, 475);
  gift.AddStatic(kCashGiftNote, 36, 240, nullptr, 0, 0, nullptr);
  gift.AddButton(kCashGiftOkButton, 76, 512, okButton, 0, 0, nullptr);
  gift.AddButton(kCashGiftCancelButton, 142, 512, cancelButton, 0, 0, nullptr);
  gift.AddButton(kCashGiftCheckButton, 209, 127, LoadShopSprite(u"btn_checkid_ok.spr"), 0, 0,
                 nullptr);
  gift.AddIMEEditBox(kCashGiftRecipientEdit, u"", 12, 108, 99, 129, 115, 16, 0, nullptr);
  gift.AddIMEEditBox(kCashGiftMessageEdit, u"", 128, 1152, 29, 171, 213, 104, 0, nullptr);
  gift.AddListBoxSCol(kCashGiftCartList, 20, 37, 244, 81, 1, nullptr);
  // The choice list, period caption and check box reuse the buy dialog's ids. This works because
  // controls are looked up within one dialog, and it lets helpers such as Uncheck serve both.
  gift.AddListControl(kCashBuyChoiceList, 42, 267, 213, 80, 2, nullptr, 0, 0, nullptr);
  AddFigure(gift, kCashBuyPeriodCaption, 110, 50);
  gift.AddCheckBox(kCashBuyCheck, 20, 364, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  // The gift dialog has the check box but never offers it here; PrepareGiftDialog still clears it
  // at each opening.
  HideControl(gift, kCashBuyCheck, kGuiCheckBox);
  FinishDialogOnce(gift);
  gift.SetVisible(0);

  // The charge-loading window stays hidden: nothing in the shop shows it.
  CGUIDialog& loading = dialogs.CashLoadingDialog;
  // This partner has its own picture, so the window's position and its close button use fixed
  // figures and there is no OK button. Otherwise the buttons are placed from the picture's width
  // and height.
  const bool qrn = PartnerCode == "1012";
  BeginDialog(loading, kCashLoadingDialogId,
              GuiSprite(qrn ? u"cash_loading_qrn.spr" : u"cash_charge_loding.spr"));
  if (qrn) {
    PlaceDialog(loading, GetCashShopState().shop.m_nX + 127, GetCashShopState().shop.m_nY + 8);
    loading.AddButton(kCashLoadingCloseButton, 166, 541, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
                      nullptr);
  } else {
    PlaceDialog(loading, GetCashShopState().shop.m_nX, GetCashShopState().shop.m_nY);
    loading.AddButton(kCashLoadingCloseButton, loading.width - 83, loading.height - 538,
                      GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
    loading.AddButton(kCashLoadingOkButton, loading.width - 136, loading.height - 73,
                      GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  }
  FinishDialogOnce(loading);
  loading.SetVisible(0);
}

// Finds what a grid cell stands for and where it came from. When nothing is there the default
// entry comes back, so callers test nItemId. The result is a copy and stays valid when the page
// changes.
CashShopSelectedEntry CashShop::LookUpCellEntry(int32_t cell) const {
  CashShopSelectedEntry selected;
  const int32_t sub = CurrentSubCategory();
  // Page 2, cell 3 gives index 23. With page -1 the index is negative for all ten cells, and both
  // branches below refuse it.
  const int32_t index = cell + GetCashShopState().shop.m_nPage * 10;
  if (IsShopListSubCategory(GetCashShopState().shop.m_nMainCategory, sub)) {
    CashShopEntry entry;
    if (Browse().ReadEntry(sub, index, entry)) {
      selected.entry = entry;
      // Positions are counted from zero: sub-category 1153 lies in the fifth main category, so
      // mainIndex is 4 and subIndex is 1153 - 1151 = 2.
      selected.mainIndex = GetCashShopState().shop.m_nMainCategory - kCashShopFirstMainCategory;
      selected.subIndex = SubIndex(GetCashShopState().shop.m_nMainCategory, sub);
    }
  } else if (GetCashShopState().shop.m_nMainCategory == kCashShopBestCategory && sub == 1185 &&
             index >= 0 &&
             index < static_cast<int32_t>(GetCashShopState().shop.m_vecSearchHits.size())) {
    const CashShopSearchHit& hit =
        GetCashShopState().shop.m_vecSearchHits[static_cast<size_t>(index)];
    selected.entry = hit.entry;
    // A hit reports the place in the catalogue where the item was found, not its place among the
    // search results.
    selected.mainIndex = hit.mainIndex;
    selected.subIndex = hit.subIndex;
    selected.hitIndex = hit.entryIndex;
  }
  return selected;
}

// Opens the buy dialog for a cell. The old row is removed before any return, so a refused or empty
// cell cannot leave the previous item listed. After that the item id decides which notice appears
// and how the price is shown.
void CashShop::PrepareBuyDialog(int32_t cell) {
  CGUIDialog& d = GetCashBuyDialogs().CashBuyDialog;
  CashShopState& state = GetCashShopState();
  if (CGUIListBoxSCol* list = RowList(d, kCashBuyItemList)) list->RemoveAllItems();
  const int32_t partner = PartnerNumber();
  // These two partners get a notice and the dialog is not opened.
  if (partner == 1011) return Notice(StringText(940023));
  if (partner == 1013) return Notice(kQuenbyNotice);
  const CashShopSelectedEntry selected = LookUpCellEntry(cell);
  const CashShopEntry& e = selected.entry;
  const bool eventCouponList =
      state.shop.m_nMainCategory == kCashShopBestCategory && CurrentSubCategory() == 1181;
  d.SetVisible(1);
  Uncheck(d);
  CGUIDialog::ClearFocus();
  if (e.nItemId <= 0) return;
  d.focus = 1;
  if (CGUIListBoxSCol* list = RowList(d, kCashBuyItemList))
    list->AddTextItem(static_cast<uint32_t>(e.nItemId), GetItemDatabase().GetItemName(e.nItemId),
                      e.nPrice, e.nListPrice, e.wMark, e.nCount, e.nDays, e.nTime,
                      selected.mainIndex, selected.subIndex, selected.hitIndex);
  const int32_t price = e.nPrice;
  // Mileage purchases are paid from a single balance, so the coupon checks and the cash split
  // below are left out. The part shown is capped by the mileage held, while the whole price is
  // shown uncapped.
  if (state.shop.m_nMainCategory == kCashShopMileageCategory) {
    state.ShopBuyMileage = 1;
    Uncheck(d);
    SetNumber(d, kCashBuySecondPart, PaidFrom(price, state.shop.m_Msg242.m_nMileage));
    SetNumber(d, kCashBuyWholePrice, price);
    d.Refresh();
    return;
  }
  state.ShopBuyMileage = 0;
  const int32_t id = e.nItemId;
  if (id >= 9210001 && id <= 9299998) {
    const PetRecord* pet = GetItemDatabase().FindPet(id);
    if (pet != nullptr && pet->byteC > 1) Notice(StringText(1113064));
  }
  if (id >= 7410001 && id <= 7419998) Notice(StringText(1074045));
  // These notices do not end the method: the item still goes through the ordinary price split
  // below.
  if (id == 7830011) {
    Notice(StringText(1113048));
  } else if (id == 8849037) {
    // With fewer than 12 characters a plain notice is enough; from 12 on the player is asked a
    // question. The item is remembered as pending in both cases.
    if (GetCharacterListPort().CharacterCount() < 12)
      Notice(StringText(1130113));
    else
      Question(StringText(1130114), 37939);
    state.ShopPendingItemId = 8849037;
  }
  bool eventCoupon = false;
  // The event coupon counts only for a price of 660 in sub-category 1181 while item 8980140 is
  // held. Its kind 6 lies outside the coupon table. It also silences the notice about coupons that
  // do not apply and changes how the period caption is chosen.
  if (price == 660 && eventCouponList && g_pMyInfoState != nullptr) {
    const auto& pocket = g_pMyInfoState->Pockets().pockets[3];
    const int32_t slots = std::min<int32_t>(GetPocketSlotCount(4), kPocketSlots);
    for (int32_t i = 0; i < slots; ++i) {
      if (pocket[static_cast<size_t>(i)].itemId != 8980140) continue;
      Notice(StringText(1130010));
      eventCoupon = true;
      state.ShopCouponKind = 6;
    }
  }
  // The coupon rules of the main categories: 1108 only tells a coupon would not apply.
  const auto coupons = [&] {
    const int32_t kind = FindCouponKind(id);
    // In the best category nothing is asked and the coupon kind is not touched, so a 6 set just
    // above survives. Elsewhere the kind goes back to -1 and the item becomes pending, whether or
    // not a coupon was found.
    if (state.shop.m_nMainCategory == kCashShopBestCategory) {
      if (kind >= 1 && !eventCoupon) Notice(StringText(1130106));
      return;
    }
    if (kind >= 1 && kind <= 5) Question(StringText(CouponQuestionText(kind)), 29316);
    state.ShopPendingItemId = id;
    state.ShopCouponKind = -1;
  };
  if (partner == 1011) {
    coupons();
    SetNumber(d, kCashBuyCashPart, price);
    state.shop.m_bCashOnly = 1;
    SetNumber(d, kCashBuyWholePrice, price);
    return;
  }
  // The cash part shows the full price here, even when it is more than the balance, and the second
  // part is 0.
  if (id == 8990084) {
    Notice(StringText(partner == 1009 ? 940000 : 1074164));
    state.ShopPendingItemId = id;
    SetNumber(d, kCashBuyCashPart, price);
    SetNumber(d, kCashBuySecondPart, 0);
    SetNumber(d, kCashBuyWholePrice, price);
    return;
  }
  if (id == 9610611 || id == 9610621 || id == 8843162) {
    Notice(StringText(id == 8843162 ? 1130059 : 1130070));
    state.ShopPendingItemId = id;
    SetNumber(d, kCashBuyCashPart, price);
    SetNumber(d, kCashBuySecondPart, 0);
    state.shop.m_bCashOnly = 1;
    SetNumber(d, kCashBuyWholePrice, price);
    return;
  }
  // These items cannot use the second balance. With a price of 900 and 400 in cash the dialog
  // shows 400, 0 and a whole price of 900.
  if (IsPaidWithCashOnlyItem(id)) {
    Notice(StringText(1130115));
    state.ShopPendingItemId = id;
    SetNumber(d, kCashBuyCashPart, PaidFrom(price, state.shop.m_Msg243.m_nCash));
    SetNumber(d, kCashBuySecondPart, 0);
    state.shop.m_bCashOnly = 1;
    SetNumber(d, kCashBuyWholePrice, price);
    return;
  }
  coupons();
  // The second cash is used up first and ordinary cash covers the rest. For a price of 1000 with
  // 300 second cash and 500 cash the parts are 300 and 500, so they can add up to less than the
  // whole price when the balances fall short.
  const int32_t second = PaidFrom(price, state.shop.m_Msg243.m_nSecondCash);
  SetNumber(d, kCashBuySecondPart, second);
  // Held at 0 when the second cash covers the price; a price of 400 against 700 leaves nothing for
  // ordinary cash to pay.
  const int32_t rest = std::max(price - state.shop.m_Msg243.m_nSecondCash, 0);
  SetText(d, kCashBuyPeriodCaption,
          StringText(eventCoupon ? EventCouponPeriodText(id, e) : PeriodText(id, e)));
  SetNumber(d, kCashBuyCashPart, PaidFrom(rest, state.shop.m_Msg243.m_nCash));
  state.shop.m_bCashOnly = 0;
  SetNumber(d, kCashBuyWholePrice, price);
}

// Works like PrepareBuyDialog, but looks for no coupons and asks no questions. An empty cell still
// opens the dialog, with an empty list and cleared text fields.
void CashShop::PrepareGiftDialog(int32_t cell) {
  CGUIDialog& d = GetCashBuyDialogs().CashGiftDialog;
  CashShopState& state = GetCashShopState();
  if (CGUIListBoxSCol* list = RowList(d, kCashGiftCartList)) list->RemoveAllItems();
  const int32_t partner = PartnerNumber();
  if (partner == 1011) return Notice(StringText(940023));
  if (partner == 1013) return Notice(kQuenbyNotice);
  const CashShopSelectedEntry selected = LookUpCellEntry(cell);
  const CashShopEntry& e = selected.entry;
  d.SetVisible(1);
  Uncheck(d);
  CGUIDialog::ClearFocus();
  d.focus = 1;
  if (e.nItemId > 0) {
    if (CGUIListBoxSCol* list = RowList(d, kCashGiftCartList))
      list->AddTextItem(static_cast<uint32_t>(e.nItemId), GetItemDatabase().GetItemName(e.nItemId),
                        e.nPrice, e.nListPrice, e.wMark, e.nCount, e.nTime, e.nDays,
                        selected.mainIndex, selected.subIndex, selected.hitIndex);
    const int32_t id = e.nItemId;
    const int32_t price = e.nPrice;
    if (state.shop.m_nMainCategory == kCashShopMileageCategory) {
      state.ShopGiftMileage = 1;
      SetNumber(d, kCashGiftSecondPart, PaidFrom(price, state.shop.m_Msg242.m_nMileage));
    } else {
      state.ShopGiftMileage = 0;
      if (partner == 1011) {
        SetNumber(d, kCashGiftCashPart, price);
        state.shop.m_bCashOnly = 1;
      } else if (id == 8990084) {
        Notice(StringText(partner == 1009 ? 940000 : 1074164));
        state.ShopPendingItemId = id;
        SetNumber(d, kCashGiftCashPart, price);
        SetNumber(d, kCashGiftSecondPart, 0);
      } else if (id == 9610611 || id == 9610621 || id == 8843162) {
        Notice(StringText(id == 8843162 ? 1130059 : 1130070));
        state.ShopPendingItemId = id;
        SetNumber(d, kCashGiftCashPart, price);
        SetNumber(d, kCashGiftSecondPart, 0);
        state.shop.m_bCashOnly = 1;
      } else if (IsPaidWithCashOnlyItem(id)) {
        Notice(StringText(1130115));
        state.ShopPendingItemId = id;
        SetNumber(d, kCashGiftCashPart, PaidFrom(price, state.shop.m_Msg243.m_nCash));
        SetNumber(d, kCashGiftSecondPart, 0);
        state.shop.m_bCashOnly = 1;
      } else {
        // The coupon kind is reset without a search, so one left over from an earlier purchase is
        // not carried into a gift from these categories.
        if (state.shop.m_nMainCategory != kCashShopBestCategory) {
          state.ShopPendingItemId = id;
          state.ShopCouponKind = -1;
        }
        SetNumber(d, kCashGiftSecondPart, PaidFrom(price, state.shop.m_Msg243.m_nSecondCash));
        const int32_t rest = std::max(price - state.shop.m_Msg243.m_nSecondCash, 0);
        SetText(d, kCashBuyPeriodCaption, StringText(PeriodText(id, e)));
        SetNumber(d, kCashGiftCashPart, PaidFrom(rest, state.shop.m_Msg243.m_nCash));
        state.shop.m_bCashOnly = 0;
      }
    }
    SetNumber(d, kCashGiftWholePrice, price);
  }
  auto* to = static_cast<CGUIIMEEditBox*>(d.GetControl(kCashGiftRecipientEdit, kGuiIMEEditBox));
  auto* note = static_cast<CGUIIMEEditBox*>(d.GetControl(kCashGiftMessageEdit, kGuiIMEEditBox));
  // Name and message start empty at each opening, and the receiver counts as unchecked, so a check
  // made for an earlier gift does not carry over to a new name.
  if (to != nullptr) to->buffer.Clear();
  if (note != nullptr) note->buffer.Clear();
  if (to != nullptr) d.RequestFocus(to);
  state.shop.m_bReceiverChecked = 0;
}

}  // namespace vaelmoor
