/*
 * Answers whether an item id is asked for by count and whether a bag item already shows in a slot
 * of some open item dialog, and fills and shows the quantity box. The in-use test walks a table
 * whose rows pair a condition with a dialog and its slots, and the first row whose condition holds
 * decides alone. The quantity box passes its answer on through the callback given to
 * AnswerNumberEntry, while the cell it concerns waits in the inventory state.
 */
#include "ui/inventory/warehouse_rules.h"

#include <initializer_list>
#include <utility>

#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/item_processing_ids.h"
#include "gui/parcel_search_ids.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// An open interval: 8909999 and 8910000 end two neighbouring bands and belong to neither, while
// 8909998 and 8910001 are counted.
struct Band {
  int32_t low;
  int32_t high;
};

// Counted items: the quantity box asks how many (bounds excluded).
constexpr Band kCountedBands[] = {{8800000, 8909999}, {8910000, 8999999}, {7810000, 7909999},
                                  {1100000, 1199999}, {1200000, 1299999}, {8710000, 8799999},
                                  {8610000, 8689999}, {8410000, 8509999}, {9510000, 9609999},
                                  {9410000, 9509999}, {9210000, 9299999}, {9110000, 9209999},
                                  {9010000, 9109999}, {9610001, 9699999}, {7410000, 7419999}};

// The item-in-use table: 1 refused (the item shows in a listed slot), 0 go on, -1 / -2 a
// listed slot is missing (false / true).
struct InUseRow {
  bool (*applies)();
  uint32_t dialog;
  // A 0 ends the list. Rows with fewer than seven slots get their zeros from the aggregate
  // initialisation.
  uint32_t slots[7];
  bool missingResult;
};

// A mode counts only while the captions dialog is visible, so a mode left active behind a hidden
// dialog blocks nothing.
bool ItemProcessModes(std::initializer_list<int32_t> modes) {
  if (!Visible(kCaptionsDialogId)) return false;
  for (int32_t m : modes)
    if (ModeActive(m)) return true;
  return false;
}

// The order matters: with mode 500008 active and the enchant repair dialog also open, only the
// seven captions cells are checked.
const InUseRow kInUse[] = {
    {[] {
       return ItemProcessModes({500008, 500010, 500011});
     },
     kCaptionsDialogId,
     {kCaptionsCell1, kCaptionsCell2, kCaptionsCell3, kCaptionsCell4, kCaptionsCell5,
      kCaptionsCell6, kCaptionsCell7},
     false},
    {[] { return Visible(kEnchantRepairDialogId); },
     kEnchantRepairDialogId,
     {kEnchantRepairCell},
     false},
    {[] { return Visible(kSanginShoutDialogId); },
     kSanginShoutDialogId,
     {kSanginShoutItemCell},
     false},
    {[] { return ItemProcessModes({500007}); },
     kCaptionsDialogId,
     {kCaptionsCell1, kCaptionsCell2},
     true},
    {[] {
       return ItemProcessModes({500009, 500061});
     },
     kCaptionsDialogId,
     {kCaptionsCell1, kCaptionsCell3},
     true},
    {[] { return Visible(kTorvaMixtureDialogId); },
     kTorvaMixtureDialogId,
     {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell},
     false},
    {[] { return ItemProcessModes({500015}); },
     kCaptionsDialogId,
     {kCaptionsCell1, kCaptionsCell3},
     false},
    {[] { return ItemProcessModes({500013}); }, kCaptionsDialogId, {kCaptionsCell4}, false},
    {[] { return ItemProcessModes({500012}); }, kCaptionsDialogId, {kCaptionsCell3}, false},
    {[] { return ItemProcessModes({500016}); }, kCaptionsDialogId, {kCaptionsCell1}, false},
};

}  // namespace

bool CountedItem(int32_t id) {
  for (const Band& b : kCountedBands)
    if (id > b.low && id < b.high) return true;
  // Both ends belong to this range, which equals the open band 7300001 to 7399999.
  return id >= 7300002 && id <= 7399998;
}

int WarehouseItemInUse(const ItemDragRef& choice) {
  for (const InUseRow& row : kInUse) {
    if (!row.applies()) continue;
    for (uint32_t slot : row.slots) {
      if (slot == 0) break;
      bool missing = false;
      // A hit is tested before the missing flag, and a missing slot ends the search without trying
      // the slots after it.
      if (SlotShows(row.dialog, slot, choice.container, choice.cell, missing)) return 1;
      if (missing) return row.missingResult ? 3 : 2;
    }
    // The row applied and its slots do not show the item, so later rows are not asked.
    return 0;
  }
  return 0;
}

void OpenQuantityBox(int32_t text, uint32_t mode, NumberEntryCallback answer,
                     const std::u16string& count, uint8_t cell, bool resetPending, bool fresh) {
  CGUIDialog* box = FindDialog(kCountBoxDialogId);
  // Without the dialog nothing changes: no answer is registered and the inventory state keeps its
  // cell.
  if (box == nullptr) return;
  if (CGUIStatic* prompt = box->GetStatic(kCountBoxPrompt))
    prompt->SetTextNoResize(StringText(text));
  CGUIIMEEditBox* edit = box->GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    // The limits go on the edit box and on its buffer, and must stand before the count is inserted
    // below.
    edit->maxBytes = 4;
    edit->maxWidth = 32;
    edit->buffer.maxBytes = 4;
    edit->buffer.maxWidth = 32;
  }
  box->SetVisible(1);
  if (fresh)
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  AnswerNumberEntry(static_cast<int32_t>(mode), std::move(answer));
  if (edit != nullptr) {
    if (fresh) edit->buffer.Clear();
    edit->buffer.InsertRange(count.data(), count.data() + count.size());
    box->RequestFocus(edit);
  }
  CGUIDialog::ClearFocus();
  box->focus = 1;
  box->Refresh();
  // Stored as a signed byte, so a cell must stay at 127 or below to be read back unchanged.
  Inventory().QuantityCell = static_cast<int8_t>(cell);
  if (resetPending) Inventory().QuantityPending = 0;
}

}  // namespace vaelmoor
