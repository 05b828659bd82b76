/*
 * Handles what follows from a choice of limited package: buying it, giving it away, or having one
 * drawn at random. The two buttons read the selected catalogue record and copy it into the
 * ordinary purchase or gift dialog, where the cash shop state supplies the balances and the
 * special item for the price split. The random draw moves the package box and raises its change
 * event, which leaves filling the window to the selection case.
 */
#include "features/cash_shop/limited_edition_buttons_case.h"

#include <algorithm>
#include <string>

#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The item id is the fourth little-endian word, hence byte 12. GetLe32 reads it from bytes without
// needing alignment.
int32_t ContentItemId(const LimitedItemBlock& block) {
  return static_cast<int32_t>(GetLe32(block.data() + 12));
}

void SetNumber(CGUIDialog& d, uint32_t id, int32_t value) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(FormatW(u"%d", value).c_str());
}

// The statics of the dialog that show what the balances pay: the second balance first, the rest
// from the first; a special item is paid from the first alone.
struct PriceStatics {
  // Callers fill these by position, so the order of the fields must stay: first balance, second
  // balance, whole price.
  uint32_t first;
  uint32_t second;
  uint32_t whole;
};

// With price 100, second balance 30 and first balance 500, the parts show 30 and 70. If the first
// balance is only 50, they show 30 and 50, less than the whole price of 100. SelectedCashItemId is
// read here, so PickSpecialContent has to run before.
void FillPrices(CGUIDialog& d, const ItemSlotRecord& r, PriceStatics ids) {
  const CashShopState& s = GetCashShopState();
  const int32_t p = r.price;
  SetNumber(d, ids.second, p == 0 ? 0 : std::min(p, s.CashBalanceB));
  const int32_t rest = std::max(p - s.CashBalanceB, 0);
  SetNumber(d, ids.first, rest == 0 ? 0 : std::min(rest, s.CashBalanceA));
  // Comes after the normal split and overwrites both parts.
  if (s.SelectedCashItemId > 0) {
    SetNumber(d, ids.first, p);
    if (CGUIStatic* second = d.GetStatic(ids.second)) second->SetTextNoResize(u"0");
  }
  SetNumber(d, ids.whole, p);
}

// The first special entry in the package decides; later ones are not looked at.
void PickSpecialContent(const ItemSlotRecord& r) {
  for (const LimitedItemBlock& e : r.contents) {
    if (!IsSpecialCashItem(ContentItemId(e))) continue;
    GetCashShopState().SelectedCashItemId = ContentItemId(e);
    return;
  }
}

void ListContents(CGUIListBoxSCol* list, const ItemSlotRecord& r) {
  if (list == nullptr) return;
  for (const LimitedItemBlock& e : r.contents) {
    const int32_t id = ContentItemId(e);
    const char16_t* text =
        g_pMyInfoState != nullptr ? g_pMyInfoState->BuildItemInfoText(id, 0) : u"";
    list->AddTextItem(static_cast<uint32_t>(id), text, 0, 0, 0, 0, 0, 0, -1, -1, -1);
  }
}

// 70139 and 70140: the package goes into the purchase or the gift dialog, ready to confirm.
void CarryPackageOver(bool gift) {
  const ItemSlotRecord* r = GetLimitedEdition().FindSelectedRecord();
  // Without a chosen package neither dialog is touched.
  if (r == nullptr) return ShowTextBox(1130058);
  const std::u16string text = FormatW(StringText(1074020), LimitedItemText(r->packageName, 256),
                                      LimitedItemText(r->endText, 256));
  if (gift) ShowReadyTextBox(text);
  PickSpecialContent(*r);
  if (!gift) ShowReadyTextBox(text);
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  CGUIDialog& d = gift ? dialogs.CashGiftDialog : dialogs.CashBuyDialog;
  CGUIListBoxSCol* list = d.GetSColListBox(gift ? 70101u : uint32_t{kCashBuyItemList});
  // The dialog is shared with other purchases, so old rows are cleared before the package's
  // contents are added.
  if (list != nullptr) list->RemoveAllItems();
  d.SetVisible(1);
  CGUIDialog::ClearFocus();
  // The mode, focus and contents are set only if the dialog really became visible.
  if (d.visible != 0) {
    if (!gift) d.gameValues[kCashDialogModeValue] = 0;
    d.focus = 1;
    ListContents(list, *r);
    if (gift) d.gameValues[kCashDialogModeValue] = 0;
  }
  if (gift) {
    FillPrices(d, *r, {kCashGiftCashPart, kCashGiftSecondPart, kCashGiftWholePrice});
    // Text typed for an earlier gift must not carry over to this one.
    for (uint32_t id : {70120u, 70121u})
      if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) edit->buffer.Clear();
    d.RequestFocus(d.GetIMEEditBox(kCashGiftRecipientEdit));
  } else {
    FillPrices(d, *r, {kCashBuyCashPart, kCashBuySecondPart, kCashBuyWholePrice});
  }
  d.Refresh();
}

// 37618: unless the chosen sale is over, a package is drawn and the window shows it.
void DrawLimitedPackage(GuiEvent& event) {
  CashShopState& s = GetCashShopState();
  CLimitedEdition& limited = GetLimitedEdition();
  const ItemSlotRecord* r = limited.FindSelectedRecord();
  // A missing selection does not count as over and goes on to the draw.
  if (r != nullptr && CLimitedEdition::IsSaleOver(LimitedItemText(r->endText, 256))) {
    s.LimitedRandomFlag = 1;
    HideOwnerDialogResetHover(event.control);
    return;
  }
  const int32_t count = limited.CountLimitedItems();
  CGUIDialog& window = GetCashBuyDialogs().LimitedEditionDialog;
  // The count test also keeps the remainder below from dividing by zero.
  if (count > 0 && !limited.HasNoLimitedItem()) {
    // Gives an entry from 0 to count - 1: a random 10 with four packages selects entry 2.
    const int32_t index = CrtRand() % count;
    if (auto* box = dynamic_cast<CGUIComboBox*>(
            window.GetControl(kLimitedEditionPackageBox, kGuiComboBox))) {
      box->SetSelectedByIndex(static_cast<uint32_t>(index));
      // Raised before the window is shown, so its details already belong to the drawn package.
      window.SendEvent(kGuiEventComboSelection, 0, box);
    }
    window.SetVisible(1);
  }
  s.LimitedRandomFlag = 0;
  HideOwnerDialogResetHover(event.control);
}

}  // namespace

bool LimitedEditionButtonsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kLimitedEditionBuyButton:
      CarryPackageOver(false);
      return true;
    case kLimitedEditionGiftButton:
      CarryPackageOver(true);
      return true;
    default:
      // Of the registered ids only 37618 is left for this branch.
      DrawLimitedPackage(event);
      return true;
  }
}

}  // namespace vaelmoor
