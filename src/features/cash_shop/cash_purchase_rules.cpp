/*
 * Holds the price, balance, name and reset steps that the purchase and gift handlers build on.
 * Several of them do more than answer: the balance test and the name lookup show their own refusal
 * box, so a caller only has to stop. The balance test also changes the shared selection.
 */
#include "features/cash_shop/cash_purchase_rules.h"

#include <algorithm>
#include <cstdlib>

#include "core/app_globals.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gamedata/item_database.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

void ShowCashShopBox(int32_t textId) {
  const bool beside = GetCashShopState().CashShopDisplayMode != 0;
  ShowSystemMessage(StringText(textId), kPlainNoticeKind, 1, beside ? 565 : 0, beside ? 120 : 0, 0,
                    0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

int32_t StaticNumber(const CGUIDialog& dialog, uint32_t staticId) {
  const CGUIStatic* s = dialog.GetStatic(staticId);
  if (s == nullptr) return 0;
  const std::string narrow = WideToMultiByte(ServiceCodePage(), s->text);
  // The reading stops at the first character that is not a digit, so the static must hold plain
  // digits: a text of 1,234 would give 1.
  return std::atoi(narrow.c_str());
}

int32_t DiscountedCashPrice(int32_t price) {
  // The product is formed in 64 bits before the division. A price of 999 at 85 percent gives 84915
  // / 100, which is 849.
  return static_cast<int32_t>(static_cast<int64_t>(price) * GetPriceRatePercent() / 100);
}

int32_t FreeCashStorageEntries() {
  const auto& storage = GetCashShopState().CashStorage;
  return static_cast<int32_t>(std::count(storage.begin(), storage.end(), 0));
}

bool PassesCashBalanceTest(int32_t price) {
  CashShopState& s = GetCashShopState();
  // The selection is cleared before the comparison, so it is gone even when the item is refused,
  // and a second call no longer applies the stricter test.
  if (IsSpecialCashItem(s.SelectedCashItemId)) {
    s.SelectedCashItemId = 0;
    if (price > s.CashBalanceA) {
      ShowCashShopBox(1130018);
      return false;
    }
  }
  if (static_cast<int64_t>(price) > static_cast<int64_t>(s.CashBalanceA) + s.CashBalanceB) {
    ShowCashShopBox(1130019);
    return false;
  }
  return true;
}

std::string NarrowFieldText(uint32_t codePage, std::u16string_view text, size_t bytes) {
  // Without this guard, bytes - 1 would wrap around to a huge limit. A 20-byte field passes 19,
  // which leaves room for the terminating zero.
  if (bytes == 0) return {};
  const std::string narrow = WideToMultiByte(codePage, text);
  return std::string(CutToByteLimit(codePage, narrow, bytes - 1));
}

std::optional<std::u16string> SaleItemNameOrBox(int32_t itemId, SaleNameError texts) {
  const char16_t* name = GetItemDatabase().GetNameForKind12(itemId);
  // An empty name counts as missing, just like a null one.
  if (name != nullptr && name[0] != u'\0') return std::u16string(name);
  const bool gm = AccountLevel.load() >= 1;
  if (texts == SaleNameError::kLimitedPurchase)
    ShowReadyTextBox(gm ? FormatW(u"[GM]Error[ Non Item or Non Cash Item [ID = %d]]", itemId)
                        : std::u16string(u"Error[ Non Item or Non Cash Item ]"));
  else
    ShowReadyTextBox(gm ? FormatW(u"[GM]Error NonItem [ID = %d]", itemId)
                        : std::u16string(u"Error Non Item"));
  return std::nullopt;
}

void ResetCashPurchaseDialog(CGUIDialog& dialog, CGUIControl* control) {
  CGUIDialog::ClearFocus();
  if (control != nullptr) control->mouseOver = 0;
  // A dialog may lack either control, which is why each lookup is tested; this lets one reset
  // serve dialogs with different contents.
  if (CGUICheckBox* check = dialog.GetCheckBox(kCashBuyCheck)) check->SetCheck(0);
  if (CGUIListControl* list = dialog.GetListControl(kCashBuyChoiceList)) list->RemoveAllRows();
  dialog.SetVisible(0);
}

std::u16string EditText(const CGUIDialog& dialog, uint32_t editId) {
  const CGUIIMEEditBox* edit = dialog.GetIMEEditBox(editId);
  // The caller gets its own copy, which stays valid when the edit box is cleared afterwards.
  return edit == nullptr ? std::u16string() : std::u16string(edit->buffer.text);
}

}  // namespace vaelmoor
