/*
 * Turns the limited-edition clicks and the package reply into dialog contents, and answers the
 * buttons of two item-slot windows. The selected package record comes from the limited-edition
 * port, while the balances, the special item's id and the draw flag live in the shared cash shop
 * state. When a package is carried over, the special content is picked before the prices are
 * filled in, because the price split depends on that id. The slot windows work apart from this:
 * one click inspects the placed item, others empty the slot, and the rest go to reply handlers.
 */
#include "ui/events/limited_edition_case.h"

#include <algorithm>
#include <string>

#include "core/code_page_fonts.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/cash_shop_state.h"
#include "ui/events/item_slot_requests.h"
#include "ui/limited_edition_port.h"

namespace vaelmoor {
namespace {

// The item id is the little-endian 32-bit value at byte 12, so a block must hold at least 16
// bytes.
int32_t ContentItemId(const LimitedItemBlock& block) {
  return static_cast<int32_t>(GetLe32(block.data() + 12));
}

void SetNumber(CGUIDialog& d, uint32_t id, int32_t value) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(FormatW(u"%d", value).c_str());
}

// The statics of the dialog that show what the balances pay: the second balance first, the rest
// from the first; a special item is paid from the first alone.
struct PriceStatics {
  // Static for the part taken from CashBalanceA.
  uint32_t first;
  // Static for the part taken from CashBalanceB.
  uint32_t second;
  // Static for the full price, whatever the balances can cover.
  uint32_t whole;
};

// With price 500, CashBalanceB 200 and CashBalanceA 1000, second shows 200, first 300 and whole
// 500. With CashBalanceA at 100, first shows 100, so the two parts may add up to less than the
// whole.
void FillPrices(CGUIDialog& d, const ItemSlotRecord& r, PriceStatics ids) {
  const CashShopState& s = GetCashShopState();
  const int32_t p = r.price;
  SetNumber(d, ids.second, p == 0 ? 0 : std::min(p, s.CashBalanceB));
  const int32_t rest = std::max(p - s.CashBalanceB, 0);
  SetNumber(d, ids.first, rest == 0 ? 0 : std::min(rest, s.CashBalanceA));
  // This overwrites the split written above, and the amount in first is then the full price, not
  // capped by CashBalanceA.
  if (s.SelectedCashItemId > 0) {
    SetNumber(d, ids.first, p);
    if (CGUIStatic* second = d.GetStatic(ids.second)) second->SetTextNoResize(u"0");
  }
  SetNumber(d, ids.whole, p);
}

// The first special content wins; when there is none, the selected id stays as it was.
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
    // Without an own state the row is still added, with an empty text, so the list keeps one row
    // per content block.
    const char16_t* text =
        g_pMyInfoState != nullptr ? g_pMyInfoState->BuildItemInfoText(id, 0) : u"";
    list->AddTextItem(static_cast<uint32_t>(id), text, 0, 0, 0, 0, 0, 0, -1, -1, -1);
  }
}

// 70139 and 70140: the package goes into the purchase or the gift dialog, ready to confirm.
void CarryPackageOver(bool gift) {
  const ItemSlotRecord* r = GetLimitedEditionPort().FindSelectedRecord();
  if (r == nullptr) return ShowTextBox(1130058);
  const std::u16string text = FormatW(StringText(1074020), LimitedItemText(r->packageName, 256),
                                      LimitedItemText(r->endText, 256));
  if (gift) ShowReadyTextBox(text);
  PickSpecialContent(*r);
  if (!gift) ShowReadyTextBox(text);
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  CGUIDialog& d = gift ? dialogs.CashGiftDialog : dialogs.CashBuyDialog;
  CGUIListBoxSCol* list = d.GetSColListBox(gift ? 70101 : 70001);
  // Emptied before the refill, so rows of a package shown earlier do not stay in the list.
  if (list != nullptr) list->RemoveAllItems();
  d.SetVisible(1);
  CGUIDialog::ClearFocus();
  // Visibility is read back after SetVisible, so focus, mode value and contents are set only if
  // the dialog really shows.
  if (d.visible != 0) {
    if (!gift) d.gameValues[kCashDialogModeValue] = 0;
    d.focus = 1;
    ListContents(list, *r);
    if (gift) d.gameValues[kCashDialogModeValue] = 0;
  }
  if (gift) {
    FillPrices(d, *r, {70130, 70131, 70132});
    // Text left from an earlier gift must not carry over; the cursor then starts in 70120.
    for (uint32_t id : {70120u, 70121u})
      if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) edit->buffer.Clear();
    d.RequestFocus(d.GetIMEEditBox(70120));
  } else {
    FillPrices(d, *r, {70030, 70031, 70032});
  }
  d.Refresh();
}

// 37618: unless the chosen sale is over, a package is drawn and the window shows it.
void DrawLimitedPackage(GuiEvent& event) {
  CashShopState& s = GetCashShopState();
  LimitedEditionPort& limited = GetLimitedEditionPort();
  const ItemSlotRecord* r = limited.FindSelectedRecord();
  // Without a selected record the end of the sale is not tested and the draw goes on.
  if (r != nullptr && limited.IsSaleOver(LimitedItemText(r->endText, 256))) {
    s.LimitedRandomFlag = 1;
    HideOwnerDialogResetHover(event.control);
    return;
  }
  const int32_t count = limited.CountLimitedItems();
  CGUIDialog& window = GetCashBuyDialogs().LimitedEditionDialog;
  // The count must be above zero before the remainder below, which would otherwise divide by zero.
  if (count > 0 && !limited.HasNoLimitedItem()) {
    // The remainder keeps the index within 0 to count - 1: a random value of 13 with 5 packages
    // gives index 3.
    const int32_t index = CrtRand() % count;
    if (auto* box = dynamic_cast<CGUIComboBox*>(window.GetControl(70142, kGuiComboBox))) {
      box->SetSelectedByIndex(static_cast<uint32_t>(index));
      // The selection event is sent by hand, after the index is set, so its handling sees the
      // drawn entry.
      window.SendEvent(kGuiEventComboSelection, 0, box);
    }
    window.SetVisible(1);
  }
  s.LimitedRandomFlag = 0;
  HideOwnerDialogResetHover(event.control);
}

// 70203: the item placed in slot 70206 must carry an option or a head value to be asked about.
bool CheckPlacedItemOptions() {
  CGUIDialog* window = FindDialog(70200);
  const CGUISlot* slot = window != nullptr ? window->GetSlot(70206) : nullptr;
  // ClearPlacedItem leaves -1 as the content, so an emptied slot ends here with the notice.
  if (slot == nullptr || slot->ContentId <= 0) {
    AddTextNotice(1073101, 255, 50, 50, 2000);
    return false;
  }
  const int32_t pocket = slot->SourceList;
  const int32_t index = slot->SourceIndex;
  // Items from other pockets are not looked up: the event counts as handled, with neither notice
  // nor box.
  if (pocket != 1 && pocket != 2) return true;
  if (g_pMyInfoState == nullptr || index < 0 || index >= kPocketSlots) return true;
  // Pocket numbers start at 1 and the array at 0, so pocket 2 is pockets[1].
  const ItemData& item = g_pMyInfoState->Pockets()
                             .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(index)];
  int32_t sum = 0;
  // Byte 19 decides which set is summed. The bytes are signed, so 5 and -5 cancel to 0, and then
  // only a HeadValue above zero lets the item pass.
  if (item.OptionBytes[19] != 0) {
    for (int8_t b : item.OptionBytes) sum += b;
  } else {
    for (int8_t b : item.HeadValues) sum += b;
  }
  if (sum <= 0 && item.HeadValue <= 0) {
    AddTextNotice(1073101, 255, 50, 50, 2000);
    return false;
  }
  ShowTextBox(1080068, 70209);
  return true;
}

// 70204 and 70214: the slot is emptied and its window hidden.
bool ClearPlacedItem(CGUIControl* control, uint32_t windowId, uint32_t slotId) {
  // A null control stops everything, the emptying of the slot included.
  if (control == nullptr) return false;
  if (CGUIDialog* window = FindDialog(windowId))
    if (CGUISlot* slot = window->GetSlot(slotId)) slot->SetContent(-1, -1, -1);
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  if (control->dialog != nullptr) control->dialog->SetVisible(0);
  return true;
}

}  // namespace

// The item check and the slot clearing pass on their own result; the other cases report the event
// as handled. Of the registered ids, 70213 alone has no case and reaches the default.
bool LimitedEditionCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 70139:
      CarryPackageOver(false);
      return true;
    case 70140:
      CarryPackageOver(true);
      return true;
    case 37618:
      DrawLimitedPackage(event);
      return true;
    case 70203:
      return CheckPlacedItemOptions();
    case 70204:
      return ClearPlacedItem(event.control, 70200, 70206);
    case 70214:
      return ClearPlacedItem(event.control, 70210, 70216);
    case 70205:
      HideOwnerDialog(event.control);
      OnCaptionSlotReplyA();
      return true;
    case 70215:
      HideOwnerDialog(event.control);
      OnCaptionSlotReplyB();
      return true;
    default:
      OnSlotItemCheckButton();
      return true;
  }
}

}  // namespace vaelmoor
