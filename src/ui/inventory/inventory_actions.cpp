/*
 * Reads bag, warehouse, trade and slot state for the inventory rules and turns their outcomes into
 * messages, sounds, tab clicks and field messages. Records and offer marks come from the own
 * state, the cells shown in windows from the dialogs' slot controls. A lookup that finds no state,
 * dialog or control ends in an empty record, false, 0 or -1, so callers can ask without checking
 * first. Moving an item only sends a request; no record is changed here.
 */
#include "ui/inventory/inventory_actions.h"

#include <utility>
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "gui/field_request_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {

// Built on the first call; every caller gets the same object, so a change through the reference is
// seen by all of them.
InventoryState& Inventory() {
  static InventoryState state;
  return state;
}

// The result is a copy, so writing to it leaves the own state's record as it was.
ItemData BagRecord(int32_t container, int32_t cell) {
  ItemData out{};
  if (const MyInfoState* state = OwnState()) state->GetItemRecord(out, container, cell);
  return out;
}

void TakeHeldItemInto(CGUISlot& cell) {
  cell.SetContent(HeldItemRef.itemId, HeldItemRef.container, HeldItemRef.cell);
  // Cleared last, because the line above still reads all three values from the held reference.
  HeldItemRef.Clear();
}

ItemData WarehouseRecord(int32_t tab, int32_t cell) {
  const MyInfoState* state = OwnState();
  // Tab and cell are checked separately: a cell one past the end of tab 0 would otherwise land on
  // the first cell of tab 1.
  if (state == nullptr || tab < 0 || tab >= kWarehouseTabs || cell < 0 ||
      cell >= kWarehouseTabSlots)
    return ItemData{};
  const OwnPockets& p = state->Pockets();
  const auto& shown = p.alternateWarehouse != 0 ? p.warehouseAlt : p.warehouse;
  // The tabs lie one after another in a single array: with 40 cells to a tab, tab 2 cell 5 is
  // entry 85.
  return shown[static_cast<size_t>(tab * kWarehouseTabSlots + cell)];
}

bool Visible(uint32_t dialogId) {
  return IsDialogVisible(dialogId);
}

bool ModeActive(int32_t mode) {
  const CaptionsMode* record = FindCaptionsMode(static_cast<uint32_t>(mode));
  // An id without a record counts as inactive, the same as a cleared flag.
  return record != nullptr && record->active != 0;
}

// Rows are tried in order and the first match wins, so their order decides which text is shown
// when two windows refer to the same record. Closed dialogs and rows with no active mode are
// skipped before their cells are looked up.
int32_t TakenByAWindow(std::span<const TakenCells> rows, int32_t pocket, int32_t cell,
                       bool& missing) {
  for (const TakenCells& row : rows) {
    if (!Visible(row.dialog)) continue;
    bool on = row.modes.size() == 0;
    for (int32_t mode : row.modes) on = on || ModeActive(mode);
    if (!on) continue;
    CGUIDialog* window = FindDialog(row.dialog);
    for (uint32_t id : row.cells) {
      const CGUISlot* slot = window != nullptr ? window->GetSlot(id) : nullptr;
      if (slot == nullptr) {
        // The search stops here, so 0 together with `missing` means undecided, not free. The flag
        // is never reset in this function; the caller has to start it at false.
        missing = true;
        return 0;
      }
      if (slot->SourceList == pocket && slot->SourceIndex == cell) return row.text;
    }
  }
  return 0;
}

void Box(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

void BoxFormatted(int32_t text, int32_t number) {
  const std::u16string shown = FormatW(StringText(text), number);
  ShowSystemMessage(shown.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

void AskNamed(int32_t kind, int32_t text, int32_t itemId) {
  const char16_t* name = GetItemDatabase().GetItemName(itemId);
  // A null name is replaced by an empty one, since a string cannot be built from a null pointer.
  const std::u16string shown = FormatW(StringText(text), std::u16string(name ? name : u""));
  ShowSystemMessage(shown.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

// There is one such integer for all questions, so a later write replaces the cell an earlier
// question stored.
int32_t& SystemMessageCell() {
  return SystemMessageDialog.gameValues[0];
}

void Question(int32_t kind, int32_t text) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

void Notice(int32_t text, uint8_t red, uint8_t green, uint8_t blue, int32_t life) {
  MainNoticeLines.AddLine(StringText(text), red, green, blue, life);
}

void TradeLog(int32_t text) {
  CGUIDialog* trade = FindDialog(kTradeDialogId);
  if (trade == nullptr) return;
  // The cast relies on the control having been asked for by the list box type.
  auto* log = static_cast<CGUIListBox*>(trade->GetControl(kTradeChatList, kGuiListBox));
  if (log == nullptr) return;
  log->AddItem(StringText(text), 0xFFFF0000, 0);
  log->UpdateRects();
  log->scrollBar.ScrollToEnd();
}

void ErrorSound() {
  PlaySound2D(400, "sound/Ui_Effect/UI_error.wav", 0, 0);
}
void ButtonSound() {
  PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}
void RemedySound() {
  PlaySound2D(402, "sound/Ui_Effect/UI_remedyselect.wav", 0, 0);
}
void SelectSound() {
  PlaySound2D(403, "sound/Ui_Effect/UI_itemselect.wav", 0, 0);
}
void MoveSound() {
  PlaySound2D(404, "sound/Ui_Effect/UI_itemmove.wav", 0, 0);
}

bool TradeRunning() {
  const MyInfoState* state = OwnState();
  // The byte is read as signed: 0xFF becomes -1 and does not count as a running trade.
  return state != nullptr && static_cast<int8_t>(state->Trade().tradeMode) > 0;
}

// With the marks (1,4), (-1,-1), (2,7), a search for (2,7) gives false when `stopAtFree` is set
// and true when it is not, because the free entry ends the first search.
bool MarksHold(const std::array<TradeMark, 12>& marks, int32_t pocket, int32_t cell,
               bool stopAtFree) {
  for (const TradeMark& m : marks) {
    if (stopAtFree && m.a < 0 && m.b < 0) return false;
    if (m.a == pocket && m.b == cell) return true;
  }
  return false;
}

bool TradeOfferHolds(int32_t pocket, int32_t cell) {
  const MyInfoState* state = OwnState();
  return state != nullptr && MarksHold(state->Trade().tradeMarksA, pocket, cell, true);
}

bool ShopOfferHolds(int32_t pocket, int32_t cell, bool stopAtFree) {
  const MyInfoState* state = OwnState();
  return state != nullptr && MarksHold(state->Trade().tradeMarksB, pocket, cell, stopAtFree);
}

bool ShopSettingUp() {
  return Visible(kPersonalShopDialogId) && PrivateShopState == 0;
}

// An absent dialog and an absent slot are reported alike. The flag is only ever raised, so one
// variable can collect the result of several calls.
bool SlotShows(uint32_t dialogId, uint32_t slotId, int32_t container, int32_t cell, bool& missing) {
  CGUIDialog* d = FindDialog(dialogId);
  CGUISlot* slot = d != nullptr ? d->GetSlot(slotId) : nullptr;
  if (slot == nullptr) {
    missing = true;
    return false;
  }
  return slot->SourceList == container && slot->SourceIndex == cell;
}

// A match says nothing about the container, so the caller must already know which pocket the
// slot's item comes from.
bool SlotCellIs(uint32_t dialogId, uint32_t slotId, int32_t cell, bool& missing) {
  CGUIDialog* d = FindDialog(dialogId);
  CGUISlot* slot = d != nullptr ? d->GetSlot(slotId) : nullptr;
  if (slot == nullptr) {
    missing = true;
    return false;
  }
  return slot->SourceIndex == cell;
}

bool ProcessCellsHoldPet(CGUIInvenListBox& list, int32_t cell, int32_t text) {
  // Needed for the calls but not read afterwards: an absent slot simply counts as not holding the
  // cell.
  bool missing = false;
  const bool first = SlotCellIs(kCaptionsDialogId, kCaptionsCell1, cell, missing);
  const bool second = SlotCellIs(kCaptionsDialogId, kCaptionsCell2, cell, missing);
  if (!first && !second) return false;
  list.pressedCell = -1;
  Notice(text, 0, 200, 0, 1600);
  return true;
}

// The tab changes through the dialog's own click event, not by setting the radio here.
void SwitchBagTab(CGUIInvenListBox& list, int32_t pocket) {
  if (list.dialog != nullptr && pocket >= 1 && pocket <= 5)
    if (CGUIRadioButton* radio =
            list.dialog->GetRadioButton(kInventoryPocketTabBase + static_cast<uint32_t>(pocket)))
      list.dialog->SendEvent(kGuiEventClicked, 1, radio);
  // Plays even when the pocket is out of range or the radio does not exist.
  ButtonSound();
}

void SelectBagTab(uint32_t radioId) {
  if (CGUIDialog* bag = FindDialog(kInventoryDialogId))
    if (CGUIRadioButton* radio = bag->GetRadioButton(radioId))
      bag->SendEvent(kGuiEventClicked, 1, radio);
}

bool BagTabIs(const CGUIInvenListBox& list, int32_t pocket) {
  // Tabs count from 0 and pockets from 1, so pocket 3 is tab 2.
  return list.GetSelectedBagTab() == pocket - 1;
}

int32_t CheckedWarehouseTab() {
  CGUIDialog* warehouse = FindDialog(kStorageDialogId);
  if (warehouse == nullptr) return -1;
  for (int32_t tab = 0; tab < 4; ++tab)
    if (CGUIRadioButton* radio =
            warehouse->GetRadioButton(kStorageFirstTab + static_cast<uint32_t>(tab));
        radio != nullptr && radio->checked)
      return tab;
  // WarehouseRecord answers this -1 with an empty record; other users have to test for it.
  return -1;
}

void OpenCountBox(int32_t prompt, int32_t count, int32_t purpose, NumberEntryCallback answer) {
  CGUIDialog* box = FindDialog(kCountBoxDialogId);
  if (box == nullptr) return;
  if (CGUIStatic* text = box->GetStatic(kCountBoxPrompt)) text->SetTextNoResize(StringText(prompt));
  CGUIIMEEditBox* edit = box->GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    // The limits are set on both the control and its buffer, before the count is inserted.
    edit->maxBytes = edit->buffer.maxBytes = 4;
    edit->maxWidth = edit->buffer.maxWidth = 32;
  }
  box->SetVisible(1);
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  if (edit != nullptr) {
    // Removes the text of an earlier use, which would otherwise stay beside the new count.
    edit->buffer.Clear();
    const std::u16string shown = FormatW(u"%d", count);
    edit->buffer.InsertRange(shown.data(), shown.data() + shown.size());
  }
  // Reached only when the box exists; without it the early return registers neither purpose nor
  // answer, and the callback never runs.
  AnswerNumberEntry(purpose, std::move(answer));
  if (edit != nullptr) box->RequestFocus(edit);
  // Must follow the entry's focus request; in the other order the entry would keep the focus.
  CGUIDialog::ClearFocus();
  box->focus = 1;
  box->Refresh();
}

void SendToField(const uint8_t* data, int32_t length) {
  GetFieldRequestPort().SendFieldMessage(data, length);
}

void SendItemMove(uint8_t fromContainer, uint8_t fromCell, uint8_t toContainer, uint8_t toCell) {
  // The move is dropped without telling the caller.
  if (ViewingOtherPlayer != 0) return;
  const FieldMsg108 msg = BuildFieldMsg108(fromContainer, fromCell, toContainer, toCell, 0);
  SendToField(msg.data(), FieldMsg108::kSize);
}

int32_t MaxProgressOf(int32_t itemId) {
  // Both ends of the range belong to it, and ids outside never reach the section lookup.
  if (itemId < 8510000 || itemId > 8609999) return 0;
  const uint8_t* record = GetItemDatabase().FindSectionBytes(7, itemId);
  if (record == nullptr) return 0;
  return static_cast<int32_t>(ProgressMaximumOf(record));
}

bool ProgressComplete(int32_t progress, int32_t maximum) {
  if (maximum <= 0) return false;
  // The product is taken in 64 bits because progress times 100 leaves 32 bits from 21474837 on.
  // The division rounds down: 199 of 200 gives 99 and is not complete, 200 of 200 gives 100 and
  // is.
  return static_cast<int64_t>(progress) * 100 / maximum >= 100;
}

}  // namespace vaelmoor
