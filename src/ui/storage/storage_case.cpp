/*
 * Handles the events of the storage window and of the money dialog it opens, through one switch on
 * the event id. The deposit and withdraw buttons open the same dialog and leave the mode, 8 or 9,
 * on its All and OK buttons. All fills in the full balance; OK checks the typed amount against
 * both balances, sends the matching message and closes the dialog. The lock button asks about tab
 * expansion, and the answer, 24019, looks up the needed item and sends its cell with the checked
 * tab.
 */
#include "ui/storage/storage_case.h"

#include <algorithm>
#include <string>

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/item_drag_state.h"
#include "gui/shop_state.h"
#include "gui/system_dialog_ids.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/inventory_window_case.h"
#include "ui/events/number_entry_case.h"
#include "ui/inventory/inventory_state.h"
#include "ui/storage/storage_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr size_t kQuestionUnits = 255;  // a 256-character buffer with its terminator

// The first tab hides the lock; the other three tabs and event 24020 show it. A missing button is
// passed over.
void ShowLock(bool show) {
  if (CGUIButton* lock = GetStorageDialogs().StorageDialog.GetButton(kStorageLockButton))
    lock->visible = show ? 1 : 0;
}

// 24008 / 24009: the money dialog opens to deposit from the purse (8) or to withdraw from the
// storage (9).
void OpenMoneyDialog(bool deposit) {
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  // The dialog that was on top is told it lost focus before the money dialog takes the focus
  // below.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  const int32_t mode = deposit ? 8 : 9;
  // The mode is written on both buttons because each handler receives just the pressed control and
  // reads the mode back from it through MoneyMode.
  if (CGUIButton* ok = money.GetButton(kMoneyInOutOkButton)) ok->userValue1 = mode;
  if (CGUIButton* all = money.GetButton(kMoneyInOutAllButton)) all->userValue1 = mode;
  if (CGUIStatic* prompt = money.GetStatic(kMoneyInOutPrompt))
    prompt->SetTextNoResize(StringText(deposit ? 1016012 : 1016064));
  money.SetVisible(1);
  if (CGUIIMEEditBox* edit = money.GetIMEEditBox(kMoneyInOutEntry)) {
    // Emptied on each opening, so an amount left from the previous deposit or withdrawal does not
    // reappear.
    edit->buffer.Clear();
    money.RequestFocus(edit);
  }
  money.focus = 1;
  money.Refresh();
}

void OnStorageDepositMoneyButton() {
  OpenMoneyDialog(true);
}

void OnStorageWithdrawMoneyButton() {
  OpenMoneyDialog(false);
}

void CloseMoneyDialog(GuiEvent& event) {
  CGUIDialog::ClearFocus();
  // The pressed button disappears with its dialog, so its hover flag is dropped by hand; left set,
  // it could still read as hovered at the next opening.
  if (event.control != nullptr) event.control->mouseOver = 0;
  GetSystemDialogs().MoneyInOutDialog.SetVisible(0);
}

// The money dialog's mode (8 deposit, 9 withdraw) as its buttons keep it.
int32_t MoneyMode(const CGUIControl* button) {
  // The cast gives null for a null control as well as for one that is not a button. Both end as
  // mode 0, which the callers treat as neither deposit nor withdrawal.
  const auto* b = dynamic_cast<const CGUIButton*>(button);
  return b != nullptr ? b->userValue1 : 0;
}

// 24013: the whole purse (deposit) or the whole stored money (withdraw) into the edit box.
void OnMoneyAllButton(const CGUIControl* button) {
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  // Stays 0 without an own state or with another mode, and the edit box then shows 0.
  int64_t amount = 0;
  if (g_pMyInfoState != nullptr) {
    const int32_t mode = MoneyMode(button);
    if (mode == 8) amount = g_pMyInfoState->Pockets().money;
    if (mode == 9) amount = g_pMyInfoState->Pockets().storedMoney;
  }
  if (CGUIIMEEditBox* edit = money.GetIMEEditBox(kMoneyInOutEntry)) {
    const std::u16string text = FormatW(u"%I64d", amount);
    edit->buffer.Clear();
    edit->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
    money.RequestFocus(edit);
  }
  money.Refresh();
}

// The receiving balance has to end below this. With 99,999,999,000 already there the room is
// 1,000: an amount of 999 goes through, 1,000 is refused.
constexpr int64_t kMoneyCeiling = 100000000000;

// 24014: the typed amount moves between the purse and the storage when both sides allow it.
void OnMoneyStorageConfirm(const CGUIControl* button) {
  const CGUIIMEEditBox* edit = GetSystemDialogs().MoneyInOutDialog.GetIMEEditBox(kMoneyInOutEntry);
  const int64_t amount = edit != nullptr ? ReadEnteredNumber(edit->buffer.text) : 0;
  const int32_t mode = MoneyMode(button);
  if (g_pMyInfoState != nullptr && (mode == 8 || mode == 9)) {
    const int64_t purse = g_pMyInfoState->Pockets().money;
    const int64_t stored = g_pMyInfoState->Pockets().storedMoney;
    // Source and target swap with the mode, so the two checks below serve both directions: the
    // source must cover the amount, and the target must have room for it.
    const int64_t source = mode == 8 ? purse : stored;
    const int64_t target = mode == 8 ? stored : purse;
    if (amount < 0 || amount > source) {
      AddTextNotice(1071016, 255, 50, 50, 1600);
      PlayErrorSound();
    } else if (amount >= kMoneyCeiling - target) {
      AddTextNotice(mode == 8 ? 1016059 : 1016068, 255, 50, 50, 1600);
    } else {
      // 174 deposits the amount, 175 withdraws it.
      if (mode == 8) {
        FieldMsg174 m;
        m.Init().SetAmount(amount);
        GetFieldServer().SendPacket(m.data(), FieldMsg174::kSize);
      } else {
        FieldMsg175 m;
        m.Init().SetAmount(amount);
        GetFieldServer().SendPacket(m.data(), FieldMsg175::kSize);
      }
    }
  }
  // Runs on every outcome, sent or refused, and clears the same four references as the cancel
  // button, so no item selection outlives the dialog.
  HeldItemRef.Clear();
  SaleItem.Clear();
  Inventory().WarehouseSelRef.Clear();
  MarkedItemRef.Clear();
}

// The question is asked for the later tabs only; with the first tab checked nothing opens.
void AskTabExpansion() {
  if (const CGUIRadioButton* first =
          GetStorageDialogs().StorageDialog.GetRadioButton(kStorageFirstTab);
      first != nullptr && first->checked)
    return;
  // The text goes through the checked formatter with no arguments, as a format of its own.
  std::u16string question = FormatW(StringText(1017002));
  if (question.size() > kQuestionUnits) question.resize(kQuestionUnits);
  ShowReadyTextBox(question, 24018);
}

constexpr int32_t kStoreExpansionItem = 8950304;

// The expansion item's first cell in pocket 4; -1 without one.
int32_t ExpansionItemCell() {
  if (g_pMyInfoState == nullptr) return -1;
  // Pocket numbers start at 1 and the array at 0, so pocket 4 is index 3.
  const auto& pocket = g_pMyInfoState->Pockets().pockets[3];
  // The clamp turns a negative count into 0 before the cast, where it would otherwise become a
  // huge size_t, and caps the scan at kPocketSlots.
  const auto n = static_cast<size_t>(std::clamp(GetPocketSlotCount(4), 0, kPocketSlots));
  for (size_t i = 0; i < n; ++i)
    if (pocket[i].itemId == kStoreExpansionItem) return static_cast<int32_t>(i);
  return -1;
}

// The tab and the item's cell are read when the answer arrives, not when the question was asked,
// so a change made in between counts. No checked tab ends it silently; a missing item is reported
// by name.
void OnStoreOptionConfirm() {
  const int32_t tab = CheckedRadioOf(GetStorageDialogs().StorageDialog, kStorageFirstTab, 4);
  if (tab < 0) return;
  const int32_t cell = ExpansionItemCell();
  if (cell < 0) {
    const char16_t* raw = GetItemDatabase().GetItemName(kStoreExpansionItem);
    // Constructing a string from a null pointer is undefined, so an item without a name becomes
    // empty text.
    const std::u16string name = raw != nullptr ? raw : u"";
    ShowReadyTextBox(FormatW(StringText(1017005), std::u16string_view(name)));
    return;
  }
  FieldMsg795 m;
  m.Init();
  m.SetSlot(static_cast<uint32_t>(cell)).SetOption(static_cast<uint32_t>(tab));
  GetFieldServer().SendPacket(m.data(), FieldMsg795::kSize);
}

}  // namespace

bool StorageCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kStorageFirstTab:
      ShowLock(false);
      return true;
    case kStorageFirstTab + 1:
    case kStorageFirstTab + 2:
    case kStorageFirstTab + 3:
    case 24020:
      ShowLock(true);
      return true;
    case kStorageLineUpButton:
      OnSortButton(event.id);
      return true;
    case kStorageMoneyInButton:
      OnStorageDepositMoneyButton();
      return true;
    case kStorageMoneyOutButton:
      OnStorageWithdrawMoneyButton();
      return true;
    case kMoneyInOutAllButton:
      OnMoneyAllButton(event.control);
      return true;
    case kMoneyInOutOkButton:
      // The confirmation comes first because it reads the entry and the button's mode. The dialog
      // closes afterwards even when the amount was refused.
      OnMoneyStorageConfirm(event.control);
      CloseMoneyDialog(event);
      return true;
    case kMoneyInOutCancelButton:
      HeldItemRef.Clear();
      SaleItem.Clear();
      Inventory().WarehouseSelRef.Clear();
      MarkedItemRef.Clear();
      CloseMoneyDialog(event);
      return true;
    case kStorageLockButton:
      AskTabExpansion();
      return true;
    case 24019:
      // The question is hidden before the answer is handled, as OnStoreOptionConfirm may open a
      // text box of its own.
      HideOwnerDialog(event.control);
      OnStoreOptionConfirm();
      return true;
    // An id without a case also returns true, like every handled one.
    default:
      return true;
  }
}

}  // namespace vaelmoor
