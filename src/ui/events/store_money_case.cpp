/*
 * Answers the events of the storage window and of several smaller dialogs, turning presses into
 * field-server messages or dialog changes. OnGuiEvent picks the helper by id and returns true for
 * every id. Money moves in two steps: a storage button opens the money dialog and writes mode 8 or
 * 9 into its buttons, and All and OK later read the mode back from the pressed one. Balances and
 * pockets are only read here; sorting, money moves and tab expansion go out as requests.
 */
#include "ui/events/store_money_case.h"

#include <algorithm>
#include <string>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/text_routines.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/ime_input_state.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_state.h"
#include "gui/system_dialog_ids.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_routes_data.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_recruit_board.h"
#include "ui/events/npc_search_handlers.h"
#include "ui/events/number_entry_case.h"
#include "ui/events/shout_send_handlers.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr size_t kQuestionUnits = 255;  // a 256-character buffer with its terminator

// The checked radio of a run of ids as 0.., -1 when none is checked.
int32_t CheckedOf(const CGUIDialog& d, uint32_t first, uint32_t count) {
  for (uint32_t k = 0; k < count; ++k)
    if (const CGUIRadioButton* r = d.GetRadioButton(first + k); r != nullptr && r->checked)
      return static_cast<int32_t>(k);
  return -1;
}

// Visible for tabs two to four and hidden for the first, which AskTabExpansion does not offer to
// expand.
void ShowLock(bool show) {
  if (CGUIButton* lock = GetShopDialogs().StorageDialog.GetButton(kStorageLockButton))
    lock->visible = show ? 1 : 0;
}

// Sends a one-byte sort code at offset 12: inventory pockets 1 to 5 give 1 to 5, storage tabs 1 to
// 4 give 6 to 9, and 0 stands for no checked tab. The third storage tab, for example, is index 2
// and gives 8.
void OnSortButton(uint32_t id) {
  if (RefuseBagButton(false)) return;
  // Comes after the refusal check because a successful call starts the wait; the other way round,
  // a refused press would use up the 120 ticks.
  if (!StartInventoryButtonWait()) return;
  int32_t code = 0;
  if (id == kInventoryLineUpButton) {
    const int32_t k = CheckedOf(GetInventoryDialogs().InventoryDialog, kInventoryPocket1Tab, 5);
    code = k >= 0 ? k + 1 : 0;
  } else {
    const int32_t k = CheckedOf(GetShopDialogs().StorageDialog, kStorageFirstTab, 4);
    code = k >= 0 ? k + 6 : 0;
  }
  FieldMsg697 m;
  m.Init();
  m.SetU8(12, static_cast<uint8_t>(code));
  GetFieldServer().SendPacket(m.data(), FieldMsg697::kSize);
  // The last-item mark of the sorted pocket goes with its order.
  if (g_pMyInfoState != nullptr &&
      g_pMyInfoState->Display().displayState.itemCursorState.pocketTab == code)
    g_pMyInfoState->ResetPendingState();
}

// 24008 / 24009: the money dialog opens to deposit from the purse (8) or to withdraw from the
// storage (9).
void OpenMoneyDialog(bool deposit) {
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  const int32_t mode = deposit ? 8 : 9;
  // Both buttons get the mode because MoneyMode reads it from whichever one is pressed; with only
  // one set, the other would keep the direction of an earlier opening.
  if (CGUIButton* ok = money.GetButton(kMoneyInOutOkButton)) ok->userValue1 = mode;
  if (CGUIButton* all = money.GetButton(kMoneyInOutAllButton)) all->userValue1 = mode;
  if (CGUIStatic* prompt = money.GetStatic(kMoneyInOutPrompt))
    prompt->SetTextNoResize(StringText(deposit ? 1016012 : 1016064));
  money.SetVisible(1);
  if (CGUIIMEEditBox* edit = money.GetIMEEditBox(kMoneyInOutEntry)) {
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
  if (event.control != nullptr) event.control->mouseOver = 0;
  GetSystemDialogs().MoneyInOutDialog.SetVisible(0);
}

// The money dialog's mode (8 deposit, 9 withdraw) as its buttons keep it.
int32_t MoneyMode(const CGUIControl* button) {
  const auto* b = dynamic_cast<const CGUIButton*>(button);
  // A null control or one that is not a button gives 0, which matches neither 8 nor 9, so the
  // callers then move nothing.
  return b != nullptr ? b->userValue1 : 0;
}

// 24013: the whole purse (deposit) or the whole stored money (withdraw) into the edit box.
void OnMoneyAllButton(const CGUIControl* button) {
  // Only fills the box; OK reads the text again and checks it against the balances of that moment.
  // Without the my-info state or a known mode the box shows 0.
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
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

constexpr int64_t kMoneyCeiling = 100000000000;

// 24014: the typed amount moves between the purse and the storage when both sides allow it.
void OnMoneyStorageConfirm(const CGUIControl* button) {
  const CGUIIMEEditBox* edit = GetSystemDialogs().MoneyInOutDialog.GetIMEEditBox(kMoneyInOutEntry);
  const int64_t amount = edit != nullptr ? ReadEnteredNumber(edit->buffer.text) : 0;
  const int32_t mode = MoneyMode(button);
  if (g_pMyInfoState != nullptr && (mode == 8 || mode == 9)) {
    const int64_t purse = g_pMyInfoState->Pockets().money;
    const int64_t stored = g_pMyInfoState->Pockets().storedMoney;
    const int64_t source = mode == 8 ? purse : stored;
    const int64_t target = mode == 8 ? stored : purse;
    // The first test covers what the giving side holds, the second the room on the receiving side,
    // whose total must stay below the ceiling. With 99,999,999,000 stored, the room is 1,000: a
    // deposit of 999 passes and one of 1,000 is refused.
    if (amount < 0 || amount > source) {
      AddTextNotice(1071016, 255, 50, 50, 1600);
      PlayErrorSound();
    } else if (amount >= kMoneyCeiling - target) {
      AddTextNotice(mode == 8 ? 1016059 : 1016068, 255, 50, 50, 1600);
    } else {
      auto m = NewFieldMessage<20>(mode == 8 ? 174 : 175);
      const auto bits = static_cast<uint64_t>(amount);
      // The amount fills the last eight of the 20 bytes as two little-endian halves, low half
      // first. 5,000,000,000 goes out as 705,032,704 at offset 12 and 1 at offset 16.
      PutLe32(m.data() + 12, static_cast<uint32_t>(bits));
      PutLe32(m.data() + 16, static_cast<uint32_t>(bits >> 32));
      GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
    }
  }
  // Runs after a refusal as well as after a send, and clears the same four marks as the Cancel
  // button, so none of them outlives the dialog.
  HeldItemRef.Clear();
  SaleItem.Clear();
  GetNumberEntryState().HeldStoreItem.Clear();
  MarkedItemRef.Clear();
}

void AskTabExpansion() {
  if (const CGUIRadioButton* first =
          GetShopDialogs().StorageDialog.GetRadioButton(kStorageFirstTab);
      first != nullptr && first->checked)
    return;
  // The text goes through the checked formatter with no arguments, as a format of its own.
  std::u16string question = FormatW(StringText(1017002));
  if (question.size() > kQuestionUnits) question.resize(kQuestionUnits);
  ShowReadyTextBox(question, 24018);
}

// The dialog is taken from the pressed control, so one body serves both shout dialogs: 24303 pairs
// with edit box 24304, and 24307 with 24308. A control without a dialog leaves everything as it
// was.
void CancelShout(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIDialog& shout = *event.control->dialog;
  if (CGUIIMEEditBox* edit = shout.GetIMEEditBox(event.id == 24303 ? 24304 : 24308))
    edit->buffer.Clear();
  if (event.id == 24303) IMEInputState.ClearComposition();
  shout.gameValues[0] = 0;
  CGUIDialog::ClearFocus();
  shout.SetVisible(0);
}

constexpr int32_t kStoreExpansionItem = 8950304;

// The expansion item's first cell in pocket 4; -1 without one.
int32_t ExpansionItemCell() {
  if (g_pMyInfoState == nullptr) return -1;
  const auto& pocket = g_pMyInfoState->Pockets().pockets[3];
  // The clamp comes before the cast: a negative count would otherwise become a huge size_t, and
  // one above kPocketSlots would run the loop past the pocket's cells.
  const auto n = static_cast<size_t>(std::clamp(GetPocketSlotCount(4), 0, kPocketSlots));
  for (size_t i = 0; i < n; ++i)
    if (pocket[i].itemId == kStoreExpansionItem) return static_cast<int32_t>(i);
  return -1;
}

// Uses the tab checked when the answer arrives, not one remembered from the question, and sends
// nothing if none is checked. The second tab goes out as option 1, together with the cell of the
// expansion item.
void OnStoreOptionConfirm() {
  const int32_t tab = CheckedOf(GetShopDialogs().StorageDialog, kStorageFirstTab, 4);
  if (tab < 0) return;
  const int32_t cell = ExpansionItemCell();
  if (cell < 0) {
    // Without the item the player gets a text that names it. A null name is replaced by an empty
    // string, since a u16string must not be built from a null pointer.
    const char16_t* raw = GetItemDatabase().GetItemName(kStoreExpansionItem);
    const std::u16string name = raw != nullptr ? raw : u"";
    ShowReadyTextBox(FormatW(StringText(1017005), std::u16string_view(name)));
    return;
  }
  FieldMsg795 m;
  m.Init();
  m.SetSlot(static_cast<uint32_t>(cell)).SetOption(static_cast<uint32_t>(tab));
  GetFieldServer().SendPacket(m.data(), FieldMsg795::kSize);
}

// The stat-reset dialog's mode byte and the five stat-point words, then the dialog goes.
// 24332: the four numbers typed into the stat-down dialog become its working values, and the
// player is asked to confirm (24335 sends them). Refused while a messenger window request
// waits; a box holding anything but digits stops it.
void OnStateDownOk() {
  if (RecruitmentBoardBusy()) return ShowTextBox(1050933);
  CGUIDialog* dialog = FindDialog(kAllStateDownDialogId);
  if (dialog == nullptr || g_pMyInfoState == nullptr) return;
  constexpr size_t kBoxUnits = 63;  // a 64-character buffer with its terminator
  // Follows the same steps as StatDownCase: the numbers stay local until all four boxes have
  // passed.
  int32_t values[4] = {};
  for (uint32_t k = 0; k < 4; ++k) {
    const CGUIIMEEditBox* box = dialog->GetIMEEditBox(kAllStateDownFirstStatEntry + k);
    std::u16string text = box != nullptr ? box->buffer.text : std::u16string();
    if (text.size() > kBoxUnits) text.clear();
    if (!IsDigitsOnly(text.c_str())) return ShowTextBox(1010117);
    values[k] = static_cast<int32_t>(ReadEnteredNumber(text));
  }
  g_pMyInfoState->ApplyStatDown(values[0], values[1], values[2], values[3]);
  ShowTextBox(1022026, 24334);
}

// Runs on the player's yes, after OnStateDownOk has handed the numbers over. A missing form does
// not stop the send; the item slot is then left as Init set it.
void OnAllStatsDownReply() {
  CGUIDialog* reset = FindDialog(kAllStateDownDialogId);
  FieldMsg692 m;
  m.Init();
  if (reset != nullptr) m.SetResetItemSlot(static_cast<uint8_t>(reset->gameValues[0]));
  if (g_pMyInfoState != nullptr) {
    const auto& words = g_pMyInfoState->Stats().statAdds;
    for (size_t k = 0; k < 5 && k < words.size(); ++k)
      m.SetStatPoints(k, static_cast<uint16_t>(words[k]));
  }
  GetFieldServer().SendPacket(m.data(), FieldMsg692::kSize);
  if (reset != nullptr) reset->SetVisible(0);
}

// 24341: the search starts over (the name box empty and focused, its focus-in run once, the
// list empty) and the NPC target is forgotten.
void OnNpcSearchStop() {
  if (CGUIDialog* search = FindDialog(kNpcSearchDialogId)) {
    if (CGUIIMEEditBox* edit = search->GetIMEEditBox(kNpcSearchNameEdit)) {
      edit->buffer.Clear();
      // Sampled before RequestFocus, because afterwards the box could hold the focus either way. A
      // box that already had it gets OnFocusIn called directly.
      const bool focused = GUIFocusControl == edit;
      search->RequestFocus(edit);
      if (focused) edit->OnFocusIn();
    }
    if (CGUIListControl* list = search->GetListControl(kNpcSearchResultList)) {
      list->RemoveAllRows();
      list->UpdateRects();
    }
  }
  ListControlQuestionRow = -1;
  if (g_pMyStage != nullptr) ClearNpcTarget(*g_pMyStage);
}

}  // namespace

// Tests and starts the wait in one call: true means the press may go on and the count now stands
// at 120, false leaves the running count alone. A count of 1 still refuses, 0 accepts. Without a
// stage there is no counter, so the press passes.
bool StartInventoryButtonWait() {
  if (g_pMyStage == nullptr) return true;
  int32_t& cooldown = g_pMyStage->InvenPanelData().InventoryButtonCooldown;
  if (cooldown > 0) return false;
  cooldown = kSortCooldownTicks;
  return true;
}

bool StoreMoneyCase::OnGuiEvent(GuiEvent& event) {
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
    case kInventoryLineUpButton:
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
      // The amount is read while the dialog is still open. A refused amount closes it too, so the
      // player has to open it again to retry.
      OnMoneyStorageConfirm(event.control);
      CloseMoneyDialog(event);
      return true;
    case kMoneyInOutCancelButton:
      HeldItemRef.Clear();
      SaleItem.Clear();
      GetNumberEntryState().HeldStoreItem.Clear();
      MarkedItemRef.Clear();
      CloseMoneyDialog(event);
      return true;
    case kStorageLockButton:
      AskTabExpansion();
      return true;
    case 24302:
      OnShoutSend(event.control);
      return true;
    case kNpcSearchOkButton:
      OnNpcSearchButton();
      return true;
    case 24344:
      HideOwnerDialogResetHover(event.control);
      if (g_pMyStage != nullptr) RouteToSearchResult(*g_pMyStage);
      return true;
    case 24306:
      OnShoutSendWithSlot(event.control);
      return true;
    case 24303:
    case 24307:
      CancelShout(event);
      return true;
    case 24336:
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetStatPoints();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 24019:
      // Hidden before the confirm runs, because that may raise a text box of its own when the item
      // is missing.
      HideOwnerDialog(event.control);
      OnStoreOptionConfirm();
      return true;
    case kAllStateDownOkButton:
      OnStateDownOk();
      return true;
    case 24316: {
      // The dated pocket-3 item the stage asked about (question 24315), sent as it is.
      HideOwnerDialogResetHover(event.control);
      const FieldMsg111 m = BuildFieldMsg111(
          3, static_cast<uint8_t>(g_pMyStage != nullptr ? g_pMyStage->Actions().DaysItemSlot : 0));
      GetFieldServer().SendPacket(m.data(), FieldMsg111::kSize);
      return true;
    }
    case 24335:
      // OnAllStatsDownReply hides only the stat form, so the question that holds the pressed
      // button is closed here first.
      HideOwnerDialogResetHover(event.control);
      OnAllStatsDownReply();
      return true;
    case kFRResultOkButton:
      if (g_pMyStage != nullptr) ClearEventLists(*g_pMyStage);
      HideOwnerDialogResetHover(event.control);
      return true;
    case kNpcSearchStopButton:
      OnNpcSearchStop();
      return true;
    case 24345:
      HideOwnerDialogResetHover(event.control);
      ListControlQuestionRow = -1;
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
