/*
 * Turns a press on an event page's button into an exchange message, driven mainly by one table.
 * OnEventExchangeConfirm finds the pressed button's row, reads the amount from the page's radios
 * or list, settles which item is meant, counts it in pocket 4, and either sends message 216 or
 * swaps the information static for the shortage static. The grade page follows the same path with
 * its own items, a fixed threshold and message 307. The pages share EventExchangeItemId, which
 * keeps its value between presses, so a page that does not set it uses what was stored last.
 */
#include "ui/events/event_exchange_confirm.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "net/wire_bytes.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// Pocket numbers start at 1, so direct access to the pocket array subtracts one, as
// ExchangeFromOneCell does.
constexpr int32_t kEventPocket = 4;
// Values 0 and 1 in ExchangeRow::item are markers, not item ids: 0 leaves EventExchangeItemId as
// it is, 1 takes the id from kMarkItems by the marked row.
constexpr uint32_t kCurrentItem = 0;
// The mark menu's four items, one per row.
constexpr uint32_t kItemByRow = 1;
constexpr uint32_t kMarkItems[] = {8990111, 8990112, 8990113, 8990114};

struct ExchangeRow {
  uint32_t control;
  // The radios' ids must be consecutive, since radio i is looked up as choice + i.
  uint32_t choice;  // the first radio, or the list control
  bool radios;
  int32_t amounts[12];
  int32_t count;  // of amounts, radios or list rows
  uint32_t item;  // kCurrentItem: the menu's item
  // Goes into message 216 unchanged, except for kEventOkButton, whose kind ExchangeFromOneCell
  // picks from the item.
  uint16_t kind;
  uint32_t info;
  int32_t roomPocket;  // the pocket HasInventoryRoomForItem asks after counting; 0 none
};

constexpr ExchangeRow kExchangeRows[] = {
    {kEventOkButton,
     kEventPageARadio1,
     true,
     {10, 20, 30, 40, 50},
     5,
     kCurrentItem,
     2,
     kEventPageInfoLine,
     0},
    {kEventPageEApplyButton,
     kEventPageERadio1,
     true,
     {10, 45, 80},
     3,
     kCurrentItem,
     4,
     kEventPageEfgInfoLine,
     0},
    {kEventPageFApplyButton,
     kEventPageFRadio1,
     true,
     {8, 36, 64},
     3,
     kCurrentItem,
     4,
     kEventPageEfgInfoLine,
     0},
    {kEventPageGApplyButton,
     kEventPageGRadio1,
     true,
     {5, 22, 40},
     3,
     kCurrentItem,
     4,
     kEventPageEfgInfoLine,
     0},
    {kShoesPageApplyButton,
     kShoesPageRadio1,
     true,
     {1, 5, 10, 50},
     4,
     kCurrentItem,
     5,
     kShoesPageInfoLine,
     0},
    {kEventPageDApplyButton,
     kEventList,
     false,
     {5, 8, 12, 20, 30, 40, 50, 60, 100, 200, 300, 500},
     12,
     8990049,
     3,
     kEventPageInfoLine,
     0},
    {kExchangePage49316ApplyButton,
     kEventList,
     false,
     {2, 5, 15, 25, 35},
     5,
     8980148,
     191,
     49172,
     0},
    {kExchangePage49283ApplyButton,
     kEventList,
     false,
     {10, 20, 50, 100, 200},
     5,
     8980101,
     21,
     kEventPageInfoLine,
     0},
    {kEventPageJApplyButton,
     kEventPageJList,
     false,
     {30, 50, 55, 70, 80, 100},
     6,
     8980044,
     5,
     kEventPageInfoLine,
     2},
    {kExchangePageApplyButton,
     kExchangePageList,
     false,
     {150, 175, 200, 250, 777},
     5,
     8980060,
     5,
     kEventPageInfoLine,
     2},
    {kEventPageTApplyButton,
     kEventPageTList,
     false,
     {10, 30, 50, 70, 100},
     5,
     8980050,
     7,
     kEventPageInfoLine,
     5},
    {49243, 49237, false, {1, 1, 1, 1}, 4, kItemByRow, 9, 49238, 0},
    {49165, kEventList, false, {50, 100, 200, 300}, 4, 8919001, 130, 49166, 0},
    {49230, 49224, false, {1, 4, 14, 24}, 4, 8990124, 8, 49225, 0},
    {49071, kEventList, false, {10, 13, 15, 17, 20}, 5, 8980041, 6, kEventPageInfoLine, 0},
    {49074,
     kEventList,
     false,
     {10, 11, 13, 14, 15, 16, 17, 18, 19, 20},
     10,
     8980049,
     6,
     kEventPageInfoLine,
     0},
};

// Indexed by list row, so the order must match the rows of kEventPageHList: row 2, counted from 0,
// stands for 8920811.
constexpr uint32_t kGradeItems[20] = {8920911, 8920921, 8920811, 8920821, 8920711, 8920721, 8920611,
                                      8920621, 8920511, 8920521, 8920411, 8920421, 8920311, 8920321,
                                      8920211, 8920221, 8920111, 8920121, 8920011, 8920021};

void SetEventControlShown(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

// False for a missing control as well, so callers restore a static only when it exists and is
// hidden.
bool IsEventControlHidden(CGUIDialog& d, uint32_t id) {
  const CGUIControl* c = d.GetControlById(id);
  return c != nullptr && c->visible == 0;
}

// Adds a hidden-at-first static at (30, 186) when the dialog has none with that id; shows it.
void ShowAddedEventStatic(CGUIDialog& d, uint32_t id) {
  if (d.GetControlById(id) == nullptr) d.AddStatic(id, 30, 186, nullptr, 0, 0, nullptr);
  SetEventControlShown(d, id, 1);
}

// Fills only entry 0, so one message names one cell even when the amount was counted over several
// stacks.
void SendEventExchange(uint16_t kind, uint8_t pocket, uint8_t cell, int32_t amount) {
  auto m = BuildFieldMsg216(kind);
  m.SetPocket(0, pocket).SetIndex(0, cell).SetCount(0, static_cast<uint32_t>(amount));
  GetFieldServer().SendPacket(m.data(), FieldMsg216::kSize);
}

// kEventOkButton sends the first cell of the item that holds at least 10 and at least the amount;
// every cell before it that holds too few shows the shortage static.
void ExchangeFromOneCell(CGUIDialog& d, const ExchangeRow& row, uint32_t item, int32_t amount) {
  if (g_pMyInfoState == nullptr) return;
  const auto& cells = g_pMyInfoState->Pockets().pockets[kEventPocket - 1];
  const uint16_t kind = item == 8990033 ? 1 : 2;
  for (int32_t i = 0;
       i < GetPocketSlotCount(kEventPocket) && i < static_cast<int32_t>(cells.size()); ++i) {
    const ItemData& cell = cells[static_cast<size_t>(i)];
    if (item == 0 || static_cast<uint32_t>(cell.itemId) != item) continue;
    // Each cell is judged alone: with 30 and 60 held and 50 asked, the first cell brings up the
    // shortage static and the second still sends.
    if (cell.Count >= 10 && cell.Count >= amount) {
      SendEventExchange(kind, kEventPocket, static_cast<uint8_t>(i), amount);
      return;
    }
    SetEventControlShown(d, row.info, 0);
    ShowAddedEventStatic(d, kEventPageShortageLine);
  }
}

}  // namespace

EventExchangeState& GetEventExchangeState() {
  static EventExchangeState state;
  return state;
}

CGUIDialog& EventsDialog() {
  return GetEventTitleDialogs().EventDialog;
}

void OnEventExchangeConfirm(uint32_t controlId) {
  const ExchangeRow* row = nullptr;
  for (const ExchangeRow& r : kExchangeRows)
    if (r.control == controlId) row = &r;
  if (row == nullptr) return;
  CGUIDialog& d = EventsDialog();
  int32_t amount = 0;
  if (row->radios) {
    // A missing radio ends the press before any state or control changes. On the
    // kEventPageEApplyButton page the third radio gives amounts[2], which is 80.
    for (int32_t i = 0; i < row->count; ++i) {
      const auto* radio = dynamic_cast<const CGUIRadioButton*>(
          d.GetControlById(row->choice + static_cast<uint32_t>(i)));
      if (radio == nullptr) return;
      if (radio->checked != 0) amount = row->amounts[i];
    }
  }
  // Stays -1 for radio pages, so the list lookup cannot replace an amount read from the radios.
  const int32_t marked = row->radios ? -1 : FirstMarkedListRow(d, row->choice, row->count);
  if (marked >= 0) amount = row->amounts[marked];
  const bool shoes_page = controlId == kShoesPageApplyButton;
  // A hidden information static means an earlier press left the shortage static up; the first view
  // comes back before this press is judged.
  if (IsEventControlHidden(d, row->info)) {
    SetEventControlShown(d, row->info, 1);
    SetEventControlShown(d, shoes_page ? kShoesPageShortageLine : kEventPageShortageLine, 0);
  }
  EventExchangeState& s = GetEventExchangeState();
  // Stored before it is read below, so the count and the message use this page's item. On the mark
  // menu, row 1 counted from 0 gives 8990112.
  if (row->item == kItemByRow)
    s.EventExchangeItemId = marked >= 0 ? kMarkItems[marked] : 0;
  else if (row->item != kCurrentItem)
    s.EventExchangeItemId = row->item;
  const uint32_t item = s.EventExchangeItemId;
  // The sea event's reward needs a free cell of pocket 3 before anything is counted.
  if (controlId == 49165 && amount > 0 && FindFreeSlotInPocket(3) < 0) {
    ShowTextBox(1016087);
    return;
  }
  if (controlId == kEventOkButton) {
    ExchangeFromOneCell(d, *row, item, amount);
    return;
  }
  // Here the total over all stacks decides: two stacks of 30 satisfy an amount of 50, which the
  // single-cell path above refuses.
  const PocketStacks count = CountItemStacksInPocket(kEventPocket, static_cast<int32_t>(item));
  if (count.total < amount) {
    SetEventControlShown(d, row->info, 0);
    ShowAddedEventStatic(d, shoes_page ? kShoesPageShortageLine : kEventPageShortageLine);
    return;
  }
  // Asked only once the count is met, so a shortage is reported first; without room the press ends
  // with nothing sent.
  if (row->roomPocket != 0 && !HasInventoryRoomForItem(row->roomPocket)) return;
  // Without a stack the message carries pocket 0xFF and cell 0.
  const bool found = count.firstCell >= 0;
  SendEventExchange(row->kind, found ? kEventPocket : 0xFF,
                    found ? static_cast<uint8_t>(count.firstCell) : 0, amount);
}

void OnEventFourItemCheck() {
  CGUIDialog& d = EventsDialog();
  bool held = false;
  // The short circuit stops the counting at the first item held.
  for (uint32_t item : kMarkItems)
    held = held || CountItemStacksInPocket(kEventPocket, static_cast<int32_t>(item)).total >= 1;
  if (held || GetPocketSlotCount(kEventPocket) < 1) {
    SetEventControlShown(d, 49245, 1);
    return;
  }
  OnEventShortageButton();
}

void OnEventGradeExchangeConfirm() {
  CGUIDialog& d = EventsDialog();
  EventExchangeState& s = GetEventExchangeState();
  // With no marked row the stored item stays and is the one counted below.
  if (const int32_t r = FirstMarkedListRow(d, kEventPageHList, 20); r >= 0)
    s.EventExchangeItemId = kGradeItems[r];
  if (IsEventControlHidden(d, kEventPageHInfoLine)) {
    SetEventControlShown(d, kEventPageHInfoLine, 1);
    SetEventControlShown(d, kEventPageShortageLine, 0);
  }
  const PocketStacks count =
      CountItemStacksInPocket(kEventPocket, static_cast<int32_t>(s.EventExchangeItemId));
  // The 100 may be spread over several stacks; the message names just the first cell and sets no
  // amount.
  if (count.total < 100) {
    SetEventControlShown(d, kEventPageHInfoLine, 0);
    SetEventControlShown(d, kEventPageShortageLine, 1);
    return;
  }
  auto m = NewUnnumberedFieldMessage<FieldMsg307>();
  m.SetPocket(kEventPocket).SetCell(static_cast<uint32_t>(count.firstCell));
  m.SetItemId(s.EventExchangeItemId);
  GetFieldServer().SendPacket(m.data(), FieldMsg307::kSize);
}

void OnEventShortageButton() {
  CGUIDialog& d = EventsDialog();
  if (d.GetControlById(kEventPageShortageLine) == nullptr)
    d.AddStatic(kEventPageShortageLine, 30, 186, nullptr, 0, 0, nullptr);
  SetEventControlShown(d, kEventPageTooFewLine, 0);
  SetEventControlShown(d, kEventPageShortageLine, 1);
}

}  // namespace vaelmoor
