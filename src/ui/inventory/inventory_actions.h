#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "gamedata/item_data.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_drawing.h"  // OwnState

namespace vaelmoor {

class CGUIInvenListBox;
class CGUISlot;
class MyInfoState;
struct TradeMark;

// The small steps every inventory rule is made of: reading a record, the refusal forms, the
// interface sounds, the tab switch and the send (the grid's state is Inventory(), in
// inventory_state.h). Main thread.

// The one checked read of a record: (container 0-5, cell) through the own state's copy; an
// empty record (item id 0) for any other place or without a state.
ItemData BagRecord(int32_t container, int32_t cell);
// A warehouse record, tab 0-3 and cell 0-39, of the copy shown; empty outside them.
ItemData WarehouseRecord(int32_t tab, int32_t cell);

bool Visible(uint32_t dialogId);
// The cell takes the held item (its id, container and cell) and nothing is held any more.
void TakeHeldItemInto(CGUISlot& cell);
// Whether the item-process mode record with that id has its active flag set.
bool ModeActive(int32_t mode);

// A window whose cells may show a bag item: while it is open (for the item-process window: in
// one of the modes) and one of the cells refers to the bag record, the item is taken there.
struct TakenCells {
  uint32_t dialog;
  std::initializer_list<int32_t> modes;  // empty: the dialog being open is enough
  std::initializer_list<uint32_t> cells;
  int32_t text;
};
// The text of the first row whose cell refers to (pocket, cell), 0 for none; `missing` when a
// listed cell does not exist.
int32_t TakenByAWindow(std::span<const TakenCells> rows, int32_t pocket, int32_t cell,
                       bool& missing);

// A plain message box, a question box of that kind, a notice line and a trade-log line.
void Box(int32_t text);
void Question(int32_t kind, int32_t text);
void Notice(int32_t text, uint8_t red, uint8_t green, uint8_t blue, int32_t life);
void TradeLog(int32_t text);
// A plain message box whose text is the table text used as a format with one number (through
// the checked formatter, so a table text can never read a wrong argument).
void BoxFormatted(int32_t text, int32_t number);
// A question of that kind whose text is the table text used as a format with the item's name.
void AskNamed(int32_t kind, int32_t text, int32_t itemId);
// The message box's spare integer, where several questions keep the clicked cell.
int32_t& SystemMessageCell();

void ErrorSound();   // 400
void ButtonSound();  // 401
void RemedySound();  // 402
void SelectSound();  // 403
void MoveSound();    // 404

// The own trade byte is above 0.
bool TradeRunning();
// Whether twelve marks hold (pocket, cell); with `stopAtFree` the search ends at the first
// entry whose two halves are both negative.
bool MarksHold(const std::array<TradeMark, 12>& marks, int32_t pocket, int32_t cell,
               bool stopAtFree);
bool TradeOfferHolds(int32_t pocket, int32_t cell);
bool ShopOfferHolds(int32_t pocket, int32_t cell, bool stopAtFree);
// The private shop window is open in its set-up phase 0.
bool ShopSettingUp();

// The slot control of a dialog holds (container, cell); a missing slot sets `missing`.
bool SlotShows(uint32_t dialogId, uint32_t slotId, int32_t container, int32_t cell, bool& missing);
// Only the slot's cell is compared.
bool SlotCellIs(uint32_t dialogId, uint32_t slotId, int32_t cell, bool& missing);
// Whether the item-process window's first two cells hold bag cell `cell` (a pocket-5 pet its pet
// modes took); when they do, the press names no cell and notice `text` shows.
bool ProcessCellsHoldPet(CGUIInvenListBox& list, int32_t cell, int32_t text);

// Raises the click of bag radio 1100p on the grid's own dialog and plays the button sound.
void SwitchBagTab(CGUIInvenListBox& list, int32_t pocket);
// The bag window (11000) raises the click of its radio `radioId` (11001-11005), when shown.
void SelectBagTab(uint32_t radioId);
// Whether the grid's dialog shows bag tab p (1-5).
bool BagTabIs(const CGUIInvenListBox& list, int32_t pocket);
// The checked warehouse tab (radio 24001-24004) 0-3, -1 when none.
int32_t CheckedWarehouseTab();

// Shows the count box (33000) with the table text `prompt` and a four-digit entry holding
// `count`, open for `purpose` and answered by `answer`; no control keeps the keyboard focus.
void OpenCountBox(int32_t prompt, int32_t count, int32_t purpose, NumberEntryCallback answer);

// Hands a whole field message to the field link.
void SendToField(const uint8_t* data, int32_t length);
// The item move (108): source container and cell, destination container and cell, count 0;
// nothing while the field link is blocked.
void SendItemMove(uint8_t fromContainer, uint8_t fromCell, uint8_t toContainer, uint8_t toCell);

// The maximum progress of a section-7 item; 0 when unknown (which never counts as complete).
int32_t MaxProgressOf(int32_t itemId);
// `progress` of `maximum` reaches 100 %; a maximum of 0 or less is never complete.
bool ProgressComplete(int32_t progress, int32_t maximum);

}  // namespace vaelmoor
